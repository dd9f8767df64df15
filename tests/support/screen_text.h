#pragma once

// The text screen as strings, for comparing. Characters are UTF-8, so a test can write "┌──┐".

#include <optional>
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace kelvora::test {

/// One row without its trailing blanks.
std::string row_text(const platform::text_screen& screen, int row);

/// The rows of an area, each without its trailing blanks and ended by '\n'.
std::string screen_text(const platform::text_screen& screen,
                        platform::box area = platform::whole_screen);

/// Where an ASCII text first stands on one row.
std::optional<platform::position> find_text(const platform::text_screen& screen,
                                            std::string_view text);

}  // namespace kelvora::test
