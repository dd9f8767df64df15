#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/knowledge_base.h"
#include "shell/popup.h"

namespace kelvora::shell {

enum class name_kind { variables, rules };

/// Lets the user pick a variable or a rule from a list in two columns.
class name_picker {
public:
    name_picker(const engine::knowledge_base& kb, winlib::keyboard& keys) : kb_(kb), keys_(keys) {}

    /// The list goes under the first row of `window`, which is the caller's. Nothing if the user
    /// cancels or the list is empty.
    std::optional<std::string_view> pickname(name_kind kind, const popup& window) const;

private:
    std::vector<std::string_view> names_of(name_kind kind) const;
    std::string shown_form(std::string_view name) const;

    const engine::knowledge_base& kb_;
    winlib::keyboard& keys_;
};

}  // namespace kelvora::shell
