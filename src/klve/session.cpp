#include "klve/session.h"

#include "klve/help.h"
#include "klve/listing.h"
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

bool is_typed_character(keycode typed) {
    return base::is_printable(typed) || typed == static_cast<unsigned char>(code::print_command);
}

/// Nothing may change a settings line, and nothing may be inserted into it.
bool allowed_on_settings_line(keycode typed, int column) {
    switch (typed) {
    case key::del:
    case key::pasted_tab:
    case key::delete_word:
    case key::ctrl_backspace:
    case key::f(2):
    case key::f(5): return false;
    case key::ctrl_f(3):
    case key::ctrl_f(6):
    case key::ctrl_f(7):
    case key::ctrl_f(10):
    case key::alt_f(4): return column == 0;
    default: return !is_typed_character(typed);
    }
}

}  // namespace

session::session(platform::machine& pc, std::string filename)
    : pc_(pc), screen_(pc.console.text()), filename_(std::move(filename)) {}

void session::edsession(std::int64_t startskip) {
    loadfile();
    carry_out([&] { view_.scrolllines(startskip); });
    keyloop();
}

void session::keyloop() {
    while (!leaving_) {
        carry_out([&] {
            if (!dokeyclass(keys_.waitkey())) keys_.beep();
        });
    }
}

void session::loadfile() {
    try {
        text_.loadfile(filename_);
    } catch (const command_error& error) {
        if (pc_.console.interactive()) ask_.report(error);
        throw base::fatal_error(error.what(), {filename_});
    }
    recall_.clear();
    search_.reset();
    settings_.boldon = settings_.ulineon = false;
    status_.showfilehdr(filename_, text_.newfile());
}

/// Runs a command and shows the text as it leaves it. This is where every failure ends.
template <typename Command>
void session::carry_out(const Command& command) {
    try {
        command();
        if (leaving_) return;
        view_.drawrows();
        status_.drawstatus();
    } catch (const command_error& error) {
        status_.endwait();
        view_.recover();
        view_.drawrows();
        status_.drawstatus();
        ask_.report(error);
    }
}

bool session::dokeyclass(keycode typed) {
    if (text_.marking()) return marking_.mark(typed);
    if (movement::is_cursor_key(typed)) return cursor_.domove(typed);
    if (view_.onsettings() && !allowed_on_settings_line(typed, column_of(view_.curcell()))) {
        return false;
    }
    return edit_key(typed);
}

bool session::edit_key(keycode typed) {
    switch (typed) {
    case key::enter: typing_.nextrow(); break;
    case key::ctrl_enter: typing_.splitline(); break;
    case key::tab: cursor_.nexttab(); break;
    case key::pasted_tab: return typing_.typetab();
    case key::shift_tab: cursor_.prevtab(); break;
    case key::insert: settings_.insmode = !settings_.insmode; break;
    case key::del: return deleting_.delchar();
    case key::backspace: return deleting_.backspace();
    case key::delete_word: return deleting_.delword();
    case key::ctrl_backspace: return deleting_.delwordleft();
    case key::delete_line: deleting_.delline(); break;
    default:
        if (!is_typed_character(typed)) return dokey(typed);
        return typing_.inschar(static_cast<char>(typed));
    }
    return true;
}

bool session::dokey(keycode typed) {
    switch (typed) {
    case key::f(1): runhelp(pc_.files, pc_.programs); break;
    case key::f(2): formatter_.reformcmd(); break;
    case key::f(3): settings_.tabset(view_.image().logical_column(view_.curcell())); break;
    case key::f(4): marginform(settings_, forms_, ask_); break;
    case key::f(5): formatter_.centreline(); break;
    case key::f(7): settings_.boldon = !settings_.boldon; break;
    case key::f(8): settings_.ulineon = !settings_.ulineon; break;
    case key::f(9): toggle_document_mode(); break;
    case key::f(10): printing_.printcmd(forms_); break;

    case key::shift_f(3): search_.searchcmd(); break;
    case key::shift_f(5): search_.replcmd(); break;
    case key::shift_f(7): search_.globreplcmd(); break;
    case key::shift_f(9): search_.repeatcmd(); break;

    case key::ctrl_f(3): marking_.blockbegin(); break;
    case key::ctrl_f(4): return marking_.blockendmove();
    case key::ctrl_f(5): return marking_.blockcancel();
    case key::ctrl_f(6): blocks_.blockmove(); break;
    case key::ctrl_f(7): blocks_.blockcopy(); break;
    case key::ctrl_f(8): blocks_.blockdel(); break;
    case key::ctrl_f(9): blocks_.blockattr(); break;
    case key::ctrl_f(10): blocks_.recall(); break;

    case key::alt_f(2): formatter_.reformend(); break;
    case key::alt_f(4): blocks_.insfile(); break;
    case key::alt_f(5): update(); break;
    case key::alt_f(6): leaving_ = saving_.saveas(); break;
    case key::alt_f(7): listdir(drives_, screen_, ask_); break;
    case key::alt_f(8): leaving_ = saving_.quitedit(); break;

    case key::print_screen: ask_.prtscreen(); break;
    default: return false;
    }
    return true;
}

void session::toggle_document_mode() {
    settings_.docmode = !settings_.docmode;
    const cell_index indent = row_start(view_.curcell()) + settings_.wrapindent();
    if (view_.curcell() < indent) view_.placecursor(indent);
}

/// The saved file has no padding and no markers, so the top of the screen is found by its line.
void session::update() {
    if (!saving_.updatefile()) return;
    const std::int64_t lines_above = line_number(text_, text_.topline());
    loadfile();
    view_.scrolllines(lines_above);
}

}  // namespace kelvora::klve
