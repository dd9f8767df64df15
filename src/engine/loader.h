#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/errors.h"
#include "engine/host.h"
#include "engine/knowledge_base.h"
#include "platform/file_system.h"

namespace kelvora::engine {

/// The first mistake in a rule base. `what()` is the text to show, and `where()` has the rule
/// base's name and the line, counted from 1.
class syntax_error : public base::fatal_error {
public:
    syntax_error(std::string tag, const std::string& text, base::source_location where)
        : fatal_error(text, std::move(where)), tag_(std::move(tag)) {}

    /// The one word by which the error record knows this kind of mistake.
    const std::string& tag() const { return tag_; }

private:
    std::string tag_;
};

/// Replaces the rules, options and display objects by those of the rule-base `text`, and drops all
/// values. A syntax_error is recorded in the file "erpack" before it is thrown, and a clean load
/// removes that file. After any exception the knowledge base is only fit for another load.
void loadkb(knowledge_base& kb, std::string_view text, display_objects& objects,
            platform::file_system& files);

}  // namespace kelvora::engine
