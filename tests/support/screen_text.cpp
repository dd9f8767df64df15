/*
 * Turns the cells of a text screen into strings. The functions that return text convert each
 * character from the code page to UTF-8, while the search works on the code page bytes themselves.
 */
#include "support/screen_text.h"

#include "base/text.h"
#include "platform/code_page.h"

namespace kelvora::test {
namespace {

std::string text_between(const platform::text_screen& screen, int row, int left, int right) {
    std::string text;
    // `right` is the last column included, which is why `row_text` passes one less than the width.
    for (int col = left; col <= right; ++col) {
        text += platform::to_utf8(platform::to_unicode(screen.at({row, col}).ch));
    }
    return std::string(base::trim_right(text));
}

}  // namespace

std::string row_text(const platform::text_screen& screen, int row) {
    return text_between(screen, row, 0, platform::screen_cols - 1);
}

std::string screen_text(const platform::text_screen& screen, platform::box area) {
    std::string text;
    for (int row = area.top; row <= area.bottom; ++row) {
        text += text_between(screen, row, area.left, area.right) + '\n';
    }
    return text;
}

std::optional<platform::position> find_text(const platform::text_screen& screen,
                                            std::string_view text) {
    for (int row = 0; row < platform::screen_rows; ++row) {
        std::string characters;
        // One byte for each cell makes the offset found below the column itself. UTF-8 would shift
        // it after a character such as "┌".
        for (const platform::cell shown : screen.row(row))
            characters += static_cast<char>(shown.ch);
        const std::size_t col = characters.find(text);
        if (col != std::string::npos) return platform::position{row, static_cast<int>(col)};
    }
    return std::nullopt;
}

}  // namespace kelvora::test
