#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "klve/command_error.h"
#include "klve/keyboard.h"
#include "platform/printer.h"

namespace kelvora::klve {

/// The longest file name that a prompt takes, whatever it is for.
inline constexpr int max_file_name_length = 63;

/// The name as a message shows it: at most `room` characters, its end kept and "..." in front of
/// it where it is cut, so that the message keeps its own words on the row.
std::string shown_name(std::string_view name, std::size_t room);

/// Whether a file name may hold the character: any that a host path may hold and the keyboard
/// can type, so that a name never loses one and comes to mean another place.
bool is_name_character(char c);

/// A place where an answer is typed.
struct promptfield {
    platform::position where;
    int max_length = 0;
    bool (*allowed)(char) = nullptr;
    /// In a form the old value gives way to the first character, and more keys end the field.
    bool in_form = false;
};

struct field_result {
    std::string text;
    /// Enter or Esc; in a form also Tab, Shift-Tab, Up, Down or End.
    keycode ended_by = 0;
};

enum class answer { yes, no, escape };

/// Messages and questions. Unless they say otherwise they use the message row, and wait.
class prompts {
public:
    prompts(platform::text_screen& screen, keyboard& keys, status_lines& status,
            platform::printer& printer)
        : screen_(screen), keys_(keys), status_(status), printer_(printer) {}

    void showerr(std::string_view text);
    /// The same for a failure, unless the user has seen it already.
    void report(const command_error& error);

    /// One of the capital `letters`, typed in either case; nothing for Esc.
    std::optional<char> askletter(std::string_view text, std::string_view letters);
    answer askyn(std::string_view question);
    /// The question of disk::retry_question.
    bool ask_retry(std::string_view problem);

    /// Nothing for Esc.
    std::optional<std::string> asktext(std::string_view prompt, int max_length,
                                       bool (*allowed)(char));
    /// A file name as typed, since case tells names apart; nothing for Esc or an empty answer.
    std::optional<std::string> askfile(std::string_view prompt);

    field_result fieldedit(const promptfield& field);

    /// Copies the screen to the printer. Its key works in every prompt too.
    void prtscreen();

private:
    keycode next_key();
    void show_question(std::string_view text);
    void show_error(std::string_view text);
    void show_field(const promptfield& field, std::string_view text, bool with_cursor);
    void put_prompt_cursor(platform::position where);

    platform::text_screen& screen_;
    keyboard& keys_;
    status_lines& status_;
    platform::printer& printer_;
};

}  // namespace kelvora::klve
