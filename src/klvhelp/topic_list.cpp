/*
 * Keeps the number of the current topic and of the first one shown in a window of 21 rows, and
 * draws that window beside a panel of instructions. Keys change only these two numbers, and the
 * screen follows at the next draw(). Up and Down scroll just far enough to keep the current topic
 * in the window, while the page keys move by a whole window where the list allows it.
 */
#include "klvhelp/topic_list.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace kelvora::klvhelp {
namespace {

namespace key = platform::key;

constexpr int list_column = 3;
constexpr int list_top = 3;
constexpr int list_rows = 21;
constexpr char underline = '\xC4';

constexpr std::array<caption, 5> instructions{{
    {38, 11, "Use cursor keys and press ENTER to"},
    {37, 12, "view a specific Kelvora Help Topic"},
    {39, 15, "Press ESC to exit the Help System"},
    {39, 18, "Press a letter (A-Z) to go to the"},
    {37, 19, "first topic starting with that letter"},
}};

void draw_instructions(help_screen& screen) {
    const colour_scheme& colours = screen.colours();
    screen.DrawBox(31, 2, 80, 24, colours.frame);
    screen.fill(32, 3, 79, 23, ' ', colours.panel_text);
    screen.FastWrite(44, 6, "I N S T R U C T I O N S", colours.panel_heading);
    screen.fill(44, 7, 66, 7, underline, colours.panel_heading);
    for (const caption& line : instructions) screen.write(line, colours.panel_text);
}

}  // namespace

void topic_list::move(platform::keycode key) {
    switch (key) {
    case key::up:
        CurTopic = std::max(CurTopic - 1, 0);
        TopTopic = std::min(TopTopic, CurTopic);
        break;
    case key::down:
        CurTopic = std::min(CurTopic + 1, last());
        // Puts the current topic on the bottom row at the lowest: when topic 21 becomes current,
        // the top is at least 21 - 21 + 1 = 1.
        TopTopic = std::max(TopTopic, CurTopic - list_rows + 1);
        break;
    case key::page_up:
        CurTopic = std::max(CurTopic - list_rows, 0);
        TopTopic = std::max(TopTopic - list_rows, 0);
        break;
    case key::page_down:
        CurTopic = std::min(CurTopic + list_rows, last());
        // The top moves only if there is a topic for the new first row. With 50 topics it goes
        // from 21 to 42 and then stays, while the current topic still goes on to 49.
        if (TopTopic + list_rows <= last()) TopTopic += list_rows;
        break;
    case key::home: jump_to(0); break;
    case key::end:
        CurTopic = last();
        TopTopic = std::max(last() - list_rows + 1, 0);
        break;
    default:
        if (base::is_letter(key))
            jump_to(first_from_letter(base::to_upper(static_cast<char>(key))));
    }
}

// Stops at the first name that does not sort before the letter. With ALPHA, DELTA and ZETA the
// letter C gives 1, for DELTA. The last topic is the answer when all those before it sort lower.
int topic_list::first_from_letter(char letter) const {
    int number = 0;
    while (number < last() && file_.name(number) < std::string_view(&letter, 1)) ++number;
    return number;
}

void topic_list::draw(help_screen& screen) const {
    screen.clear();
    screen.DrawKeyBar(key_bar::index);
    screen.FastWrite(3, 1, "Kelvora 2.1 Help System", screen.colours().highlight);
    screen.DrawBox(1, 2, 30, 24, screen.colours().frame);
    draw_instructions(screen);
    DrawIndexList(screen);
}

void topic_list::DrawIndexList(help_screen& screen) const {
    const auto draw_row = [&](int number, platform::attribute attr) {
        screen.FastWrite(list_column, list_top + number - TopTopic, file_.name(number), attr);
    };
    for (int number = TopTopic; number <= std::min(last(), TopTopic + list_rows - 1); ++number) {
        draw_row(number, screen.colours().highlight);
    }
    // Last, because a short terminal keeps the last cell written in view.
    draw_row(CurTopic, screen.colours().reverse);
}

}  // namespace kelvora::klvhelp
