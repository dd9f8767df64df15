#pragma once

#include <string>
#include <string_view>

#include "engine/knowledge_base.h"

namespace kelvora::shell {

/// A question, or the text of DISPLAY or PRINT, with its fields filled in.
///
/// {name} gives the variable's values, one to a line and with blanks for underscores; {#name} adds
/// their certainties; {12name} and {#12name} pad on the left or cut each to 12 characters. A field
/// that is not closed, or whose name is too long, ends the text. In runtime mode the underscores of
/// the text itself become blanks too.
std::string fill_fields(std::string_view text, engine::knowledge_base& kb);

}  // namespace kelvora::shell
