/*
 * Turns a key code into the bytes that a program reads from xterm. Keys with a form of their own
 * are settled first, extended keys go through a table of escape sequences, control codes go out as
 * one byte, and what remains is a character of the code page, sent as UTF-8.
 */
#include "support/xterm_keys.h"

#include <stdexcept>
#include <vector>

#include "base/format.h"
#include "platform/code_page.h"

namespace kelvora::test {
namespace {

namespace key = platform::key;

// A key is told apart either by its number, with '~' as the last character, or by the last
// character itself. In the second case the number is 1 and is sent only along with a modifier.
struct sequence {
    platform::keycode plain;
    int number;
    char last;
};

const std::vector<sequence> sequences{
    {key::up, 1, 'A'},      {key::down, 1, 'B'},      {key::right, 1, 'C'},  {key::left, 1, 'D'},
    {key::home, 1, 'H'},    {key::end, 1, 'F'},       {key::insert, 2, '~'}, {key::del, 3, '~'},
    {key::page_up, 5, '~'}, {key::page_down, 6, '~'}, {key::f(1), 1, 'P'},   {key::f(2), 1, 'Q'},
    {key::f(3), 1, 'R'},    {key::f(4), 1, 'S'},      {key::f(5), 15, '~'},  {key::f(6), 17, '~'},
    {key::f(7), 18, '~'},   {key::f(8), 19, '~'},     {key::f(9), 20, '~'},  {key::f(10), 21, '~'},
    {key::f12, 24, '~'},
};

// Up is ESC [ A and Ctrl+Up is ESC [ 1 ; 5 A; F5 is ESC [ 15 ~ and Shift+F5 is ESC [ 15 ; 2 ~. A
// key held with two modifiers matches no entry and throws.
std::string function_key_bytes(platform::keycode code) {
    const std::vector<std::pair<platform::modifiers, int>> modifier_codes{
        {{.shift = true}, 2}, {{.alt = true}, 3}, {{.ctrl = true}, 5}};
    for (const auto& [plain, number, last] : sequences) {
        if (plain == code && last == '~') return base::format("\x1B[%d~", number);
        // F1 to F4 begin with ESC O instead of ESC [. The '~' also sorts after 'P', so the line
        // above has to come first.
        if (plain == code) return base::format(last >= 'P' ? "\x1BO%c" : "\x1B[%c", last);
        for (const auto& [held, modifier] : modifier_codes) {
            if (with_modifiers(plain, held) != code) continue;
            return base::format("\x1B[%d;%d%c", number, modifier, last);
        }
    }
    throw std::invalid_argument("xterm has no key " + std::to_string(code));
}

}  // namespace

std::string xterm_bytes(platform::keycode code) {
    switch (code) {
    // The long form: a lone escape byte would merge with a key sent right after it.
    case key::escape: return "\x1B[27;1;27~";
    case key::backspace: return "\x7F";
    case key::ctrl_backspace: return "\b";
    case key::ctrl_enter: return "\x1B[27;5;13~";
    case key::alt_enter: return "\x1B\r";
    case key::shift_tab: return "\x1B[Z";
    case key::print_screen: return {key::ctrl('P')};
    default: break;
    }
    if (platform::is_extended(code)) return function_key_bytes(code);
    if (code < ' ') return {static_cast<char>(code)};
    return platform::to_utf8(platform::to_unicode(static_cast<std::uint8_t>(code)));
}

}  // namespace kelvora::test
