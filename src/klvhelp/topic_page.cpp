/*
 * Shows one topic through a window of 19 text lines, and can lay a panel of key names over the
 * screen. Keys that scroll the text are handled here, and the others go on to the bar of related
 * topics, which keeps its own position. Drawing starts with a cleared screen and the frame,
 * because the text, the bar and the title go on top of them. The panel does not put back what it
 * covers, so the screen has to be drawn again after it.
 */
#include "klvhelp/topic_page.h"

#include <algorithm>
#include <array>

namespace kelvora::klvhelp {
namespace {

namespace key = platform::key;

constexpr int text_column = 4;
constexpr int text_top = 5;
constexpr int text_rows = 19;

constexpr int separator_row = 4;
constexpr char separator = '\xC4';
constexpr caption separator_start{1, separator_row, "\xC7"};
constexpr caption separator_end{80, separator_row, "\xB6"};
constexpr char shadow = '\xB1';

constexpr std::array<caption, 15> key_summary{{
    {22, 4, "Keystroke Help"},
    {14, 5, "\x18/\x19  : Scroll Help Up / Down"},
    {14, 6, "\x1B/\x1A  : Scroll Related Topics"},
    {14, 8, "   Pg-Up   : Prev. Help Page"},
    {14, 9, "   Pg-Dn   : Next Help Page"},
    {14, 10, "   Home    : Top of Help Topic"},
    {14, 11, "    End    : End of Help Topic"},
    {14, 12, " Ctrl-PgUp : Prev. Help Topic"},
    {14, 13, " Ctrl-PgDn : Next Help Topic"},
    {14, 14, " Ctrl-Home : First Topic"},
    {14, 15, " Ctrl-End  : Last Topic"},
    {14, 16, " Ctrl-Left : First Related"},
    {14, 17, "Ctrl-Right : Last Related"},
    {14, 18, "  Escape   : Help Topic Index"},
    {30, 23, "[Press any key to continue]"},
}};

void DrawTopicFrame(help_screen& screen) {
    const platform::attribute frame = screen.colours().frame;
    screen.clear();
    screen.DrawKeyBar(key_bar::topic);
    screen.DrawBox(1, 2, 80, 24, frame);
    screen.fill(2, separator_row, 79, separator_row, separator, frame);
    screen.write(separator_start, frame);
    screen.write(separator_end, frame);
}

}  // namespace

void topic_page::move(platform::keycode key) {
    // The first line of the last full page: 50 lines give 50 - 19 = 31, and a topic that fits on
    // one page gives 0.
    const int last_page = std::max(line_count() - text_rows, 0);
    switch (key) {
    case key::up: FirstLine = std::max(FirstLine - 1, 0); break;
    case key::down:
        // Down is limited by the line count and not by last_page, so it can go on until only the
        // last line is left in the window.
        if (FirstLine + 1 < line_count()) ++FirstLine;
        break;
    case key::page_up: FirstLine = std::max(FirstLine - text_rows, 0); break;
    case key::page_down:
        if (FirstLine < last_page) FirstLine = std::min(FirstLine + text_rows, last_page);
        break;
    case key::home: FirstLine = 0; break;
    case key::end: FirstLine = last_page; break;
    default: bar_.move(key);
    }
}

void topic_page::draw(help_screen& screen) const {
    DrawTopicFrame(screen);
    DrawTextPage(screen);
    bar_.DrawRelatedBar(screen);
    DrawTitle(screen);
}

void topic_page::DrawTitle(help_screen& screen) const {
    const auto length = static_cast<int>(NormalizeName(shown_.Name).size());
    const int x = (platform::screen_cols - length) / 2;
    screen.FastWrite(x, 1, shown_.Name, screen.colours().highlight);
}

void topic_page::DrawTextPage(help_screen& screen) const {
    for (int row = 0; row < text_rows && FirstLine + row < line_count(); ++row) {
        const std::string& line = shown_.lines[FirstLine + row];
        screen.FastWrite(text_column, text_top + row, line, screen.colours().text);
    }
}

void ShowKeystrokeHelp(help_screen& screen) {
    const platform::attribute reverse = screen.colours().reverse;
    // The shadow goes first, because the blank area and the box then cover most of it. It stays
    // visible in columns 46 and 47 and in row 20.
    screen.fill(13, 4, 47, 20, shadow, reverse);
    screen.fill(13, 4, 44, 18, ' ', reverse);
    screen.DrawBox(12, 3, 45, 19, reverse);
    for (const caption& line : key_summary) screen.write(line, reverse);
    screen.read_key();
}

}  // namespace kelvora::klvhelp
