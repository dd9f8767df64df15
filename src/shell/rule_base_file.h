#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/loader.h"
#include "platform/program_runner.h"
#include "shell/alerts.h"
#include "shell/desk.h"

namespace kelvora::shell {

class no_rule_base_error : public base::fatal_error {
public:
    using fatal_error::fatal_error;
};

/// The text of the rule base: reads it, and has the user change it.
class rule_base_file {
public:
    rule_base_file(platform::file_system& files, platform::program_runner& programs, desk& windows,
                   alerts& warnings, engine::knowledge_base& kb, engine::display_objects& objects)
        : files_(files),
          programs_(programs),
          desk_(windows),
          alerts_(warnings),
          kb_(kb),
          objects_(objects) {}

    /// Reads the rule base and opens the windows for it. Throws no_rule_base_error or
    /// engine::syntax_error.
    void load();
    /// Runs the editor that the file "edname" names, or else the system's own, and loads again.
    void editkb();

private:
    /// A no_rule_base_error if it does not open or is a device.
    std::unique_ptr<platform::file> open() const;
    std::string editor_name() const;

    platform::file_system& files_;
    platform::program_runner& programs_;
    desk& desk_;
    alerts& alerts_;
    engine::knowledge_base& kb_;
    engine::display_objects& objects_;
};

}  // namespace kelvora::shell
