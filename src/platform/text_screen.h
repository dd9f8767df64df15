#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace kelvora::platform {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;
inline constexpr box whole_screen{0, 0, screen_rows - 1, screen_cols - 1};

/// A character of code page 437 and its attribute.
struct cell {
    std::uint8_t ch = ' ';
    attribute attr = plain_attribute;

    bool operator==(const cell&) const = default;
};

enum class cursor_shape { hidden, underline, block };

/// The 80 x 25 cells and the cursor. Writing costs a memory copy; the console shows the result.
/// Whatever falls outside the screen is left out, and a cursor outside it is not shown.
class text_screen {
public:
    /// A blank for a position outside the screen.
    cell at(position where) const;
    std::span<const cell, screen_cols> row(int number) const;

    void put(position where, cell value);
    /// Both stop at the end of the row. Control characters are written as their pictures.
    void write(position where, std::span<const cell> cells);
    void write(position where, std::string_view text, attribute attr);
    void fill(box area, cell value);
    /// Blanks the screen, puts the cursor at its top left and forgets the prompt.
    void clear(attribute attr = plain_attribute);
    /// Moves the contents of `area` up (or down, for negative `lines`); freed rows become blank.
    void scroll(box area, int lines, attribute attr);

    position cursor() const { return cursor_; }
    void move_cursor(position where) { cursor_ = where; }
    cursor_shape shape() const { return shape_; }
    void set_cursor_shape(cursor_shape shape) { shape_ = shape; }
    bool cursor_visible() const;

    /// Where the user is looking: the cursor if it shows, else the last cell written.
    position focus() const;
    /// Where a question or a message waits for the user away from the cursor, if anywhere. A
    /// terminal too small for the screen gives up every other row before the prompt's.
    std::optional<position> prompt() const { return prompt_; }
    /// Whether the user types at the prompt, so that a narrow terminal shows its column rather
    /// than the cursor's; a note that waits for nothing leaves the columns to the cursor.
    bool prompt_is_typed_at() const { return typed_at_; }
    void set_prompt(std::optional<position> where, bool typed_at = true) {
        prompt_ = where;
        typed_at_ = typed_at;
    }
    /// Whether any cell was ever written. A program that writes none never takes the terminal.
    bool used() const { return used_; }

private:
    std::span<cell> run_from(position where, std::size_t count);

    std::array<cell, screen_rows * screen_cols> cells_{};
    position cursor_;
    position last_written_;
    std::optional<position> prompt_;
    bool typed_at_ = true;
    cursor_shape shape_ = cursor_shape::underline;
    bool used_ = false;
};

}  // namespace kelvora::platform
