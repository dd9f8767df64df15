/*
 * Decides which keys are text and applies a key to a line that is edited only at its end, which is
 * why the left arrow deletes like backspace.
 */
#include "winlib/line_editing.h"

#include <string_view>

#include "base/ascii.h"

namespace kelvora::winlib {

bool isinputch(platform::keycode code) {
    constexpr std::string_view signs = "[] .-_!@#$%^&*?|:\\";
    // The ASCII test comes before the cast, which could otherwise cut a larger key code down to
    // one of the signs.
    return base::is_letter_or_digit(code) ||
           (base::is_ascii(code) && signs.find(static_cast<char>(code)) != std::string_view::npos);
}

void edit_line(std::string& text, platform::keycode code, std::size_t max_length) {
    namespace key = platform::key;
    if (code == key::backspace || code == key::del || code == key::left) {
        if (!text.empty()) text.pop_back();
    } else if (isinputch(code) && text.size() < max_length) {
        text += static_cast<char>(code);
    }
}

}  // namespace kelvora::winlib
