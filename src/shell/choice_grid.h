#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/desk.h"

namespace kelvora::shell {

inline constexpr std::size_t longest_choice_shown = 20;

/// As many of a variable's choices as a question can offer.
std::span<const std::string> offered_choices(const engine::variable& asked, bool runtimemode);

/// The choices of one question, in up to three columns of the consultation window, and the marks
/// that the user puts on them. A grid with more rows than the window scrolls.
class choice_grid {
public:
    struct choice {
        std::string text;
        /// The certainty that it is marked with.
        std::optional<int> mark;
    };

    /// Draws the grid from the cursor's row on. There must be at least one choice.
    choice_grid(desk& windows, std::span<const std::string> texts);

    const std::vector<choice>& choices() const { return choices_; }
    bool any_marked() const;

    // The current choice

    void highlight(bool on);
    void set_mark(std::optional<int> cf);
    position mark_position() const;
    /// Does nothing for a key that is no arrow.
    void follow(keycode pressed);

    /// The window's row that holds the last row of the grid.
    int last_row() const { return first_row_ + visible_rows_ - 1; }

private:
    int count() const { return static_cast<int>(choices_.size()); }
    int neighbour(keycode arrow) const;
    position place_of(int n) const;
    position mark_place_of(int n) const;
    void redrawchoice(int n, attribute attr);
    void showchoices();

    desk& desk_;
    std::vector<choice> choices_;
    int columns_ = 1;
    int visible_rows_ = 1;
    /// The row of the window where the grid begins, and the row of the grid that is seen there.
    int first_row_ = 0;
    int scrolled_rows_ = 0;
    int current_ = 0;
};

}  // namespace kelvora::shell
