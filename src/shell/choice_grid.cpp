/*
 * Lays out a question's choices row by row in one to three columns, and redraws single choices as
 * the user moves and marks. The constructor settles the columns, the visible rows and the first
 * row; after that each place on the window is worked out from a choice's index and scrolled_rows_.
 * Changing a mark or the current choice does not show it: the caller must call highlight
 * afterwards to redraw the choice.
 */
#include "shell/choice_grid.h"

#include "engine/certainty.h"

namespace kelvora::shell {
namespace {

constexpr std::size_t most_choices = 24;
constexpr std::size_t most_runtime_choices = 60;
constexpr int cell_width = 25;
constexpr int width_for_two_columns = 40;
// At this width a third text, which starts at column 51 and has up to 20 characters, ends by
// column 70.
constexpr int width_for_three_columns = 72;
constexpr int mark_width = 4;
constexpr char mark_pointer = '\x11';

constexpr int columns_for(int width) {
    return width < width_for_two_columns ? 1 : width < width_for_three_columns ? 2 : 3;
}

// Full certainty shows the pointer alone; any other number stands in front of it.
std::string choicemark(int cf) {
    return (cf == engine::certain ? "" : std::to_string(cf)) + mark_pointer;
}

}  // namespace

// The result is a view into `asked.choices` and must not outlive it.
std::span<const std::string> offered_choices(const engine::variable& asked, bool runtimemode) {
    const std::size_t limit = runtimemode ? most_runtime_choices : most_choices;
    return std::span(asked.choices).first(std::min(asked.choices.size(), limit));
}

choice_grid::choice_grid(desk& windows, std::span<const std::string> texts)
    : desk_(windows), columns_(columns_for(windows.stack().wincols(windows.conswin()))) {
    for (const std::string& text : texts) choices_.push_back({text, std::nullopt});

    // Rounded up: 7 choices in 3 columns take 3 rows.
    const int rows = (count() + columns_ - 1) / columns_;
    const winlib::window* window = desk_.stack().winrec(desk_.conswin());
    visible_rows_ = std::min(rows, window ? window->bufrows : 1);
    // Makes room by ending lines, then counts back from where the cursor ended up, so first_row_
    // is right even if the window scrolled meanwhile. With no choices the length would be -1,
    // hence the need for at least one.
    desk_.say(std::string(visible_rows_ - 1, '\r'));
    first_row_ = desk_.cursorrow() - visible_rows_ + 1;
    showchoices();
}

bool choice_grid::any_marked() const {
    return std::ranges::any_of(choices_, [](const choice& c) { return c.mark.has_value(); });
}

void choice_grid::highlight(bool on) {
    const attribute plain = desk_.consattr();
    // In a window that is already reversed, plain is what stands out.
    const attribute bright =
        plain == platform::reverse_attribute ? platform::plain_attribute : highlight_attribute;
    redrawchoice(current_, on ? bright : plain);
}

void choice_grid::set_mark(std::optional<int> cf) {
    choices_[current_].mark = cf;
}

position choice_grid::mark_position() const {
    return mark_place_of(current_);
}

void choice_grid::follow(keycode pressed) {
    // Must come before current_ changes, because highlight redraws the current choice.
    highlight(false);
    current_ = neighbour(pressed);
    const int row = current_ / columns_;
    // Scrolls no further than needed to show the row. With 4 visible rows and nothing scrolled,
    // going to row 5 gives 2, so rows 2 to 5 are seen.
    const int scrolled = std::clamp(scrolled_rows_, row - visible_rows_ + 1, row);
    if (scrolled == scrolled_rows_) return;

    // A grid that scrolls has the whole window to itself.
    scrolled_rows_ = scrolled;
    desk_.clear();
    showchoices();
}

/// Moves wrap round within their row or column, except that a single column has no rows to wrap in.
int choice_grid::neighbour(keycode arrow) const {
    const int last = count() - 1;
    const int column = current_ % columns_;
    // The last row may be short: of 7 choices in 3 columns, it holds only number 6, and "right"
    // stays there.
    const int row_end = std::min(current_ - column + columns_ - 1, last);
    switch (arrow) {
    case key::right:
        if (columns_ == 1) return std::min(current_ + 1, last);
        return current_ < row_end ? current_ + 1 : current_ - column;
    case key::left: return column > 0 ? current_ - 1 : row_end;
    case key::up:
        // From the top row this finds the last choice in the same column. With 7 choices in 3
        // columns, up from 1 gives 6 - (6 - 1) % 3 = 4, and down from 4 returns to 1.
        return current_ >= columns_ ? current_ - columns_ : last - (last - column) % columns_;
    case key::down: return current_ + columns_ <= last ? current_ + columns_ : column;
    default: return current_;
    }
}

position choice_grid::place_of(int n) const {
    return {first_row_ + n / columns_ - scrolled_rows_, cell_width * (n % columns_) + 1};
}

/// After the choice's text, or over its end where the window has no more room.
position choice_grid::mark_place_of(int n) const {
    const auto length = static_cast<int>(std::min(choices_[n].text.size(), longest_choice_shown));
    const auto [row, col] = place_of(n);
    // The mark normally leaves one blank after the text. A text of 6 characters with 30 columns of
    // room has it at offset 7; with 9 columns it moves to 5, over the last character.
    return {row, col + std::clamp(desk_.room_from(col) - mark_width, 0, length + 1)};
}

void choice_grid::redrawchoice(int n, attribute attr) {
    std::string shown = choices_[n].text.substr(0, longest_choice_shown);
    if (desk_.runtimemode()) shown = with_blanks_for_underscores(shown);
    // The old mark is blanked first and the new one drawn last, since its place may overlap the
    // text; another order would wipe out one or the other.
    desk_.write_at(mark_place_of(n), std::string(mark_width, ' '), desk_.consattr());
    desk_.write_at(place_of(n), shown, attr);
    if (const auto cf = choices_[n].mark) {
        desk_.write_at(mark_place_of(n), choicemark(*cf), desk_.consattr());
    }
}

void choice_grid::showchoices() {
    const int end = std::min(count(), (scrolled_rows_ + visible_rows_) * columns_);
    for (int n = scrolled_rows_ * columns_; n < end; ++n) redrawchoice(n, desk_.consattr());
}

}  // namespace kelvora::shell
