#include "klve/status_lines.h"

#include <array>

#include "base/format.h"
#include "klve/layout.h"

namespace kelvora::klve {
namespace {

constexpr int file_state_col = 48;
constexpr int file_name_col = 66;
constexpr int note_col = 63;
constexpr int changes_col = 70;
constexpr std::size_t count_width = 6;

constexpr int ruler_step = 10;
constexpr char tab_mark = '\x1E';
constexpr char left_margin_mark = '\x10';
constexpr char right_margin_mark = '\x11';

struct switch_field {
    int col;
    std::string_view name;
    bool edit_settings::*on;
};

constexpr std::array<switch_field, 4> switch_fields{{
    {0, "Insert", &edit_settings::insmode},
    {13, "Document", &edit_settings::docmode},
    {50, "Boldface", &edit_settings::boldon},
    {63, "Underline", &edit_settings::ulineon},
}};

constexpr platform::attribute label_attribute = platform::reverse_attribute | platform::bright_bit;
constexpr int key_number_width = 2;
constexpr int key_width = 8;

/// For F1 to F10: alone, with Shift, with Ctrl and with Alt.
constexpr std::array<std::array<std::string_view, 4>, 10> keylabels{{
    {"Help", "", "", ""},
    {"Reform", "", "", "GbRfmt"},
    {"TabSet", "Srch\x19", "StrtBk", ""},
    {"Margin", "", "EndBk", "InsFil"},
    {"Center", "Rplc\x19", "CxlBk", "Update"},
    {"", "", "MoveBk", "Save"},
    {"Bold", "GbRpc\x19", "CopyBk", "Dir"},
    {"Ulin", "", "DelBk", "Abandn"},
    {"Dcumnt", "Rept\x19", "ChgAtr", ""},
    {"Print", "", "Recall", ""},
}};

std::size_t shiftset(platform::modifiers held) {
    if (held.alt) return 3;
    if (held.ctrl) return 2;
    return held.shift ? 1 : 0;
}

}  // namespace

void status_lines::showfilehdr(std::string_view name, bool newfile) {
    insession_ = true;
    screen_.write({row::header, file_state_col},
                  newfile ? "Editing: New File" : "Editing: Old File", plain);
    screen_.write({row::header, file_name_col}, name, bright);
}

void status_lines::drawstatus() {
    for (const switch_field& field : switch_fields) {
        const int value_col = field.col + static_cast<int>(field.name.size()) + 1;
        screen_.write({row::status, field.col}, field.name, plain);
        screen_.write({row::status, value_col}, settings_.*field.on ? "On " : "Off", bright);
    }
    using platform::cursor_shape;
    screen_.set_cursor_shape(settings_.insmode ? cursor_shape::block : cursor_shape::underline);
}

void status_lines::showkeys(platform::modifiers held) {
    if (!insession_) return;
    for (int i = 0; i < std::ssize(keylabels); ++i) {
        const int col = i * key_width;
        screen_.write({row::key_labels, col}, base::format("%2d", i + 1), plain);
        screen_.write({row::key_labels, col + key_number_width},
                      base::format("%-6s", keylabels[i][shiftset(held)]), label_attribute);
    }
}

void status_lines::drawruler(int hoffset) {
    hoffset_ = hoffset;
    std::string ruler(platform::screen_cols, ' ');
    const auto mark = [&](int column, char sign) {
        if (column >= hoffset && column - hoffset <= last_screen_col) {
            ruler[column - hoffset] = sign;
        }
    };
    for (int column = 0; column <= hoffset + last_screen_col; column += ruler_step) {
        mark(column, '+');
    }
    for (const int stop : settings_.tabstops) mark(stop, tab_mark);
    if (settings_.docmode) {
        mark(settings_.leftmargin, left_margin_mark);
        mark(settings_.rightmargin, right_margin_mark);
    }
    screen_.write({row::message, 0}, ruler, plain);
    screen_.set_prompt(std::nullopt);
}

void status_lines::show_message(std::string_view text) {
    clrline(screen_, {row::message, 0});
    screen_.write({row::message, 0}, text, plain);
    screen_.set_prompt(platform::position{row::message, static_cast<int>(text.size())});
}

void status_lines::show_note(std::string_view text) {
    show_message(text);
    screen_.set_prompt(screen_.prompt(), false);
}

void status_lines::restore_message_row() {
    if (insession_) {
        drawruler(hoffset_);
    } else {
        clrline(screen_, {row::message, 0});
        screen_.set_prompt(std::nullopt);
    }
}

void status_lines::showwait(std::string_view word) {
    screen_.fill({row::search, note_col, row::replace, last_screen_col}, {});
    screen_.write({row::search, note_col}, word, blinking);
}

void status_lines::endwait() {
    clrline(screen_, {row::search, note_col});
}

void status_lines::show_outcome(std::string_view text) {
    endwait();
    screen_.write({row::search, note_col}, text, bright);
}

void status_lines::show_changes(std::int64_t count) {
    std::string number = base::format("%6d", count);
    if (number.size() > count_width) number.assign(count_width, '*');
    screen_.write({row::replace, note_col}, number, bright);
    screen_.write({row::replace, changes_col}, "Changes", bright);
}

}  // namespace kelvora::klve
