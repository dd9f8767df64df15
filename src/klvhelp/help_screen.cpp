/*
 * Draws the parts that the viewer's screens have in common and handles their simple waits. Text
 * and boxes reach the console through FastWrite or fill, which turn a column and row counted from
 * 1 into the console's row and column counted from 0. The constructor picks the colours once, by
 * the kind of display, and hides the cursor until the destructor brings it back.
 */
#include "klvhelp/help_screen.h"

#include <cstdint>
#include <initializer_list>

namespace kelvora::klvhelp {
namespace {

namespace colour = platform::colour;
using platform::make_attribute;

// Neither scheme sets highlight or reverse, so both displays take the defaults of colour_scheme.
constexpr colour_scheme colour_display{
    .frame = colour::light_grey,
    .message = colour::light_red,
    .text = colour::yellow,
    .panel_heading = make_attribute(colour::white, colour::blue),
    .panel_text = make_attribute(colour::yellow, colour::blue),
};
constexpr colour_scheme monochrome_display{
    .frame = colour::white,
    .message = colour::light_grey,
    .text = colour::white,
    .panel_heading = make_attribute(colour::white, colour::light_grey),
    .panel_text = make_attribute(colour::white, colour::light_grey),
};

namespace double_line {
constexpr char horizontal = '\xCD';
constexpr char vertical = '\xBA';
constexpr std::string_view top_left = "\xC9";
constexpr std::string_view top_right = "\xBB";
constexpr std::string_view bottom_left = "\xC8";
constexpr std::string_view bottom_right = "\xBC";
}  // namespace double_line

constexpr platform::duration beep_time{500};
constexpr int key_bar_row = 25;

/// A key's name and what follows it on the key bar.
struct key_label {
    std::string_view key;
    std::string_view text;
};

}  // namespace

help_screen::help_screen(platform::console& console)
    : console_(console), colours_(console.monochrome() ? monochrome_display : colour_display) {
    HideCursor();
}

// The returned column lets calls be chained: PgUp written at column 2 gives 6, where the next
// label starts.
int help_screen::FastWrite(int x, int y, std::string_view text, platform::attribute attr) {
    console_.text().write({y - 1, x - 1}, text, attr);
    return x + static_cast<int>(text.size());
}

void help_screen::write(const caption& fixed, platform::attribute attr) {
    FastWrite(fixed.x, fixed.y, fixed.text, attr);
}

// Both corners belong to the area, so equal rows give a line one row high.
void help_screen::fill(int x1, int y1, int x2, int y2, char ch, platform::attribute attr) {
    console_.text().fill({y1 - 1, x1 - 1, y2 - 1, x2 - 1}, {static_cast<std::uint8_t>(ch), attr});
}

void help_screen::DrawBox(int x1, int y1, int x2, int y2, platform::attribute attr) {
    // The edges run through the corners, so the corner characters must be written after them.
    for (const int y : {y1, y2}) fill(x1, y, x2, y, double_line::horizontal, attr);
    for (const int x : {x1, x2}) fill(x, y1, x, y2, double_line::vertical, attr);
    FastWrite(x1, y1, double_line::top_left, attr);
    FastWrite(x2, y1, double_line::top_right, attr);
    FastWrite(x1, y2, double_line::bottom_left, attr);
    FastWrite(x2, y2, double_line::bottom_right, attr);
}

void help_screen::DrawKeyBar(key_bar variant) {
    // The bar for a topic is 78 columns long and the other 63, so these starts centre them on 80
    // columns: 2 to 79 and 9 to 71.
    int x = variant == key_bar::topic ? 2 : 9;
    const auto add = [&](std::initializer_list<key_label> labels) {
        for (const key_label& label : labels) {
            x = FastWrite(x, key_bar_row, label.key, colours_.highlight);
            x = FastWrite(x, key_bar_row, label.text, colours_.message);
        }
    };
    add({{"\x18", "/"}, {"\x19", "-Scroll  "}, {"PgUp", "/"}, {"PgDn", "-Page  "}});
    add({{"Home", "-Top  "}, {"End", "-Bottom  "}});
    if (variant == key_bar::topic) {
        add({{"Esc", "-Topics  "}, {"P", "-Print  "}, {"F1", "-Keys"}});
    } else {
        add({{"Esc", "-Exit Help"}});
    }
}

void help_screen::PressAnyKey() {
    FastWrite(30, 24, "(Press any key to continue)", colours_.reverse);
    // Any key will do, so its code is dropped.
    if (console_.interactive()) read_key();
}

void help_screen::Beep() {
    console_.beep();
    console_.pause(beep_time);
}

}  // namespace kelvora::klvhelp
