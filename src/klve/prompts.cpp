#include "klve/prompts.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "klve/layout.h"

namespace kelvora::klve {
namespace {

constexpr platform::cell prompt_cursor{0xDB, blinking};

bool ends_field(keycode typed, bool in_form) {
    if (typed == key::enter || typed == key::escape) return true;
    return in_form && (typed == key::tab || typed == key::shift_tab || typed == key::up ||
                       typed == key::down || typed == key::end);
}

/// The character that a key enters into a field, or 0.
char character_of(keycode typed) {
    if (typed == key::ctrl_enter) return code::hard_return;
    if (typed == key::alt_enter) return code::soft_return;
    return platform::is_extended(typed) || base::is_control(typed) ? '\0'
                                                                   : static_cast<char>(typed);
}

std::string printable_copy(const platform::text_screen& screen) {
    std::string copy = "\r\n";
    for (int row = 0; row < platform::screen_rows; ++row) {
        std::string line;
        for (const platform::cell cell : screen.row(row)) {
            line += base::is_printable(cell.ch) ? static_cast<char>(cell.ch) : ' ';
        }
        copy.append(base::trim_right(line)).append("\r\n");
    }
    return copy;
}

}  // namespace

std::string shown_name(std::string_view name, std::size_t room) {
    constexpr std::string_view ellipsis = "...";
    if (name.size() <= room) return std::string(name);
    return std::string(ellipsis).append(name.substr(name.size() - room + ellipsis.size()));
}

bool is_name_character(char c) {
    return base::is_printable(c);
}

void prompts::showerr(std::string_view text) {
    show_error(text);
    while (next_key() != key::escape) continue;
    status_.restore_message_row();
}

void prompts::report(const command_error& error) {
    if (dynamic_cast<const cancelled*>(&error) == nullptr) showerr(error.what());
}

std::optional<char> prompts::askletter(std::string_view text, std::string_view letters) {
    show_question(text);
    std::optional<char> chosen;
    for (keycode typed = next_key(); typed != key::escape; typed = next_key()) {
        const char letter = base::to_upper(character_of(typed));
        if (letters.find(letter) != std::string_view::npos) {
            chosen = letter;
            break;
        }
        keys_.beep();
    }
    status_.restore_message_row();
    return chosen;
}

answer prompts::askyn(std::string_view question) {
    const std::optional<char> letter = askletter(std::string(question) + " (Y or N)? ", "YN");
    if (!letter) return answer::escape;
    return *letter == 'Y' ? answer::yes : answer::no;
}

bool prompts::ask_retry(std::string_view problem) {
    while (true) {
        keys_.beep();
        const auto letter = askletter(std::string(problem) + ".  Retry (R) or Cancel (C):  ", "RC");
        if (letter) return *letter == 'R';
    }
}

std::optional<std::string> prompts::asktext(std::string_view prompt, int max_length,
                                            bool (*allowed)(char)) {
    status_.show_message(prompt);
    field_result typed =
        fieldedit({{row::message, static_cast<int>(prompt.size())}, max_length, allowed});
    status_.restore_message_row();
    if (typed.ended_by == key::escape) return std::nullopt;
    return std::move(typed.text);
}

std::optional<std::string> prompts::askfile(std::string_view prompt) {
    std::optional<std::string> name = asktext(prompt, max_file_name_length, is_name_character);
    if (name && name->empty()) name.reset();
    return name;
}

field_result prompts::fieldedit(const promptfield& field) {
    const std::optional<platform::position> outer_prompt = screen_.prompt();
    std::string text;
    if (field.in_form) {
        screen_.move_cursor(field.where);
    } else {
        show_field(field, text, true);
    }
    keycode typed = next_key();
    for (; !ends_field(typed, field.in_form); typed = next_key()) {
        if ((typed == key::backspace || typed == key::left) && !text.empty()) {
            text.pop_back();
        } else if (std::ssize(text) < field.max_length && field.allowed(character_of(typed))) {
            text += character_of(typed);
        } else {
            keys_.beep();
            continue;
        }
        show_field(field, text, true);
    }
    if (!field.in_form) {
        show_field(field, text, false);
        screen_.set_prompt(outer_prompt);
    }
    return {text, typed};
}

void prompts::show_field(const promptfield& field, std::string_view text, bool with_cursor) {
    // An answer that reaches the edge of the screen shows its end.
    const auto room = static_cast<std::size_t>(last_screen_col - field.where.col);
    std::string shown(text.substr(text.size() - std::min(text.size(), room)));
    std::ranges::replace(shown, code::hard_return, hard_return_glyph);

    const auto [row, col] = field.where;
    screen_.fill({row, col, row, col + field.max_length}, {});
    screen_.write(field.where, shown, bright);
    if (!with_cursor) return;
    const platform::position next{row, col + static_cast<int>(shown.size())};
    if (field.in_form) {
        screen_.move_cursor(next);
    } else {
        put_prompt_cursor(next);
    }
}

void prompts::prtscreen() {
    const std::string copy = printable_copy(screen_);
    const auto message_row = screen_.row(row::message);
    const std::vector<platform::cell> covered(message_row.begin(), message_row.end());
    const std::optional<platform::position> covered_prompt = screen_.prompt();
    // The message may interrupt another, so it waits by itself and puts that one back.
    keycode typed = key::print_screen;
    for (; typed != key::escape; typed = keys_.rawkey()) {
        if (typed != key::print_screen) continue;
        if (printer_.print(copy)) break;
        show_error("The printer is not ready.");
    }
    screen_.write({row::message, 0}, covered);
    screen_.set_prompt(covered_prompt);
}

keycode prompts::next_key() {
    keycode typed = keys_.rawkey();
    for (; typed == key::print_screen; typed = keys_.rawkey()) prtscreen();
    return typed;
}

void prompts::show_question(std::string_view text) {
    status_.show_message(text);
    put_prompt_cursor({row::message, static_cast<int>(text.size())});
}

/// The cursor stays in the text, so the screen is told where the answer goes.
void prompts::put_prompt_cursor(platform::position where) {
    screen_.put(where, prompt_cursor);
    screen_.set_prompt(where);
}

void prompts::show_error(std::string_view text) {
    show_question(std::string(text) + "  Press Esc. ");
    keys_.beep();
}

}  // namespace kelvora::klve
