#pragma once

#include <optional>
#include <string_view>

#include "engine/knowledge_base.h"
#include "shell/popup.h"

namespace kelvora::shell {

enum class name_kind { variables, rules };

/// Lets the user pick a variable or a rule from a list in two columns, which goes under the first
/// row of `window`. Nothing if the user cancels or the list is empty.
std::optional<std::string_view> pickname(name_kind kind, const engine::knowledge_base& kb,
                                         const popup& window, winlib::keyboard& keys);

}  // namespace kelvora::shell
