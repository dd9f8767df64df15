#include "data/graphics/text_entry.h"

#include "base/ascii.h"

namespace kelvora::data {
namespace {

namespace key = platform::key;

constexpr std::string_view accepted_signs = "[] .-_!@#$%^&*?|:\\";
/// A lower half block.
constexpr std::string_view gcursor = "\xDC";

void edit(std::string& text, platform::keycode code, int width) {
    if (code == key::backspace || code == key::del || code == key::left) {
        if (!text.empty()) text.pop_back();
    } else if (gisinputch(code) && std::ssize(text) < width) {
        text += static_cast<char>(code);
    }
}

}  // namespace

bool gisinputch(platform::keycode code) {
    return base::is_letter_or_digit(code) ||
           (base::is_ascii(code) &&
            accepted_signs.find(static_cast<char>(code)) != std::string_view::npos);
}

std::optional<std::string> ginput(canvas surface, winlib::keyboard& keys, position start,
                                  int width) {
    std::string text;
    while (true) {
        const position end{start.row, start.col + static_cast<int>(text.size())};
        surface.text(colour::white, start, text);
        surface.text(colour::white, end, gcursor);
        const platform::keycode code = keys.kbdget();
        surface.text(colour::white, end, " ");

        if (code == key::ctrl_c) platform::end_by_interrupt();
        if (code == key::enter) return text;
        if (code == key::escape || code == key::tab) return std::nullopt;
        edit(text, code, width);
    }
}

}  // namespace kelvora::data
