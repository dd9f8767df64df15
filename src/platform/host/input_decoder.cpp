#include "platform/host/input_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "base/ascii.h"
#include "base/numbers.h"
#include "platform/code_page.h"

namespace kelvora::platform {
namespace {

constexpr char escape = '\x1B';
constexpr std::size_t longest_sequence = 32;

/// What a terminal that was asked to bracket pastes puts around one.
constexpr std::string_view paste_start = "\x1B[200~";
constexpr std::string_view paste_end = "\x1B[201~";

/// The Esc key must feel immediate; the rest of a longer sequence may be held up by a network.
constexpr duration patience_after_escape{25};
constexpr duration patience_within_sequence{500};
/// A terminal sends a paste as fast as it can. One that has brought nothing for this long has
/// ended, though its end never came: else every key after it would be taken for its text.
constexpr duration patience_within_paste{1500};

/// What the first `length` bytes mean. No length: more must come before that can be said.
struct decoded {
    std::size_t length = 0;
    std::optional<terminal_input> input;
};

constexpr decoded incomplete{};

struct sequence_key {
    int selector;
    keycode code;
};

/// ESC [ letter and ESC O letter.
constexpr std::array<sequence_key, 12> keys_by_letter{{
    {'A', key::up},
    {'B', key::down},
    {'C', key::right},
    {'D', key::left},
    {'F', key::end},
    {'H', key::home},
    {'M', key::enter},
    {'P', key::f(1)},
    {'Q', key::f(2)},
    {'R', key::f(3)},
    {'S', key::f(4)},
    {'Z', key::shift_tab},
}};

/// ESC [ number ~. From 25 on they are the Linux console's shifted function keys.
constexpr std::array<sequence_key, 27> keys_by_number{{
    {1, key::home},        {2, key::insert},      {3, key::del},         {4, key::end},
    {5, key::page_up},     {6, key::page_down},   {7, key::home},        {8, key::end},
    {11, key::f(1)},       {12, key::f(2)},       {13, key::f(3)},       {14, key::f(4)},
    {15, key::f(5)},       {17, key::f(6)},       {18, key::f(7)},       {19, key::f(8)},
    {20, key::f(9)},       {21, key::f(10)},      {24, key::f12},        {25, key::shift_f(1)},
    {26, key::shift_f(2)}, {28, key::shift_f(3)}, {29, key::shift_f(4)}, {31, key::shift_f(5)},
    {32, key::shift_f(6)}, {33, key::shift_f(7)}, {34, key::shift_f(8)},
}};

/// ESC [ 27 ; modifiers ; character ~ is xterm's form for keys that have no code of their own.
constexpr int other_key = 27;

std::optional<keycode> look_up(std::span<const sequence_key> table, int selector) {
    const auto found = std::ranges::find(table, selector, &sequence_key::selector);
    return found == table.end() ? std::nullopt : std::optional(found->code);
}

/// The nth of a list such as "1;5"; 0 when it is missing.
int parameter(std::string_view list, int n) {
    for (; n > 0; --n) {
        const std::size_t separator = list.find(';');
        if (separator == std::string_view::npos) return 0;
        list.remove_prefix(separator + 1);
    }
    return base::saturate<std::int16_t>(base::read_integer(list));
}

modifiers modifiers_of(int code) {
    constexpr int shift = 1;
    constexpr int alt = 2;
    constexpr int ctrl = 4;
    constexpr int meta = 8;
    const int bits = std::max(code - 1, 0);
    return {(bits & shift) != 0, (bits & ctrl) != 0, (bits & (alt | meta)) != 0};
}

std::optional<terminal_input> key_input(std::optional<keycode> plain, modifiers held = {}) {
    if (!plain || *plain == 0) return std::nullopt;
    return key_event{with_modifiers(*plain, held)};
}

/// A key named by its character. In that form 7Fh always means Backspace.
std::optional<keycode> key_of_character(int character) {
    if (character == key::ctrl_backspace) return key::backspace;
    return from_unicode(static_cast<char32_t>(character));
}

std::optional<terminal_input> mouse_input(int button, int col, int row, bool released) {
    constexpr int no_button = 0x03;
    constexpr int wheel_and_beyond = 0x40;
    if (button >= wheel_and_beyond) return std::nullopt;
    return terminal_mouse{{row - 1, col - 1}, !released && (button & no_button) != no_button};
}

std::optional<terminal_input> meaning_of(std::string_view parameters, char last) {
    if (parameters.starts_with('<')) {
        parameters.remove_prefix(1);
        if (last != 'M' && last != 'm') return std::nullopt;
        return mouse_input(parameter(parameters, 0), parameter(parameters, 1),
                           parameter(parameters, 2), last == 'm');
    }
    if (parameters.find_first_not_of("0123456789;") != std::string_view::npos) return std::nullopt;

    const int first = parameter(parameters, 0);
    const int second = parameter(parameters, 1);
    if (last == 'u') return key_input(key_of_character(first), modifiers_of(second));
    if (last == '~' && first == other_key) {
        return key_input(key_of_character(parameter(parameters, 2)), modifiers_of(second));
    }
    if (last == '~') return key_input(look_up(keys_by_number, first), modifiers_of(second));
    return key_input(look_up(keys_by_letter, last), modifiers_of(second > 0 ? second : first));
}

/// ESC [ or ESC O, parameters, and a final character.
decoded decode_sequence(std::string_view bytes) {
    constexpr std::size_t start = 2;
    for (std::size_t at = start; at < bytes.size(); ++at) {
        if (!base::is_printable(bytes[at]) || at == longest_sequence) return {at};
        if (bytes[at] >= '@')
            return {at + 1, meaning_of(bytes.substr(start, at - start), bytes[at])};
    }
    return incomplete;
}

/// ESC [ [ and a letter: F1 to F5 of the Linux console.
decoded decode_console_function_key(std::string_view bytes) {
    constexpr std::size_t length = 4;
    if (bytes.size() < length) return incomplete;
    const char letter = bytes[length - 1];
    if (letter < 'A' || letter > 'E') return {length - 1};
    return {length, key_event{key::f(letter - 'A' + 1)}};
}

/// ESC [ M and three bytes: the mouse report of terminals that do not know the SGR form.
decoded decode_short_mouse_report(std::string_view bytes) {
    constexpr std::size_t length = 6;
    if (bytes.size() < length) return incomplete;
    const auto number = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]) - ' '; };
    return {length, mouse_input(number(3), number(4), number(5), false)};
}

decoded decode_escape(std::string_view bytes) {
    if (bytes.size() == 1) return incomplete;
    if (bytes.starts_with("\x1B[[")) return decode_console_function_key(bytes);
    if (bytes.starts_with("\x1B[M")) return decode_short_mouse_report(bytes);
    const char second = bytes[1];
    if (second == '[' || second == 'O') return decode_sequence(bytes);
    if (second == '\t') return {2, key_event{key::shift_tab}};  // On the Linux console.
    if (base::is_printable(second) || second == '\r' || second == '\x7F') {
        return {2, key_input(key_of_character(second), {.alt = true})};
    }
    return {1, key_event{key::escape}};
}

decoded decode_utf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4) return {1};
    char32_t character = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if (at == bytes.size()) return incomplete;
        if ((bytes[at] & 0xC0) != 0x80) return {at};
        character = character << 6 | (bytes[at] & 0x3F);
    }
    if (character < 0x80) return {length};
    return {length, key_input(from_unicode(character))};
}

decoded decode(std::string_view bytes, char erase_character) {
    const char first = bytes.front();
    if (first == escape) return decode_escape(bytes);
    if (!base::is_ascii(first)) return decode_utf8(bytes);
    if (first != '\b' && first != '\x7F') return {1, key_input(first)};
    // Terminals mostly send these two the other way round than the PC does.
    const bool plain = (first == '\b') == (erase_character == '\b');
    return {1, key_event{plain ? key::backspace : key::ctrl_backspace}};
}

/// Within a paste only its end is a sequence, so that the text cannot hold a key: any other escape
/// is a byte of the text.
decoded decode_pasted(std::string_view bytes, char erase_character) {
    if (bytes.front() != escape) return decode(bytes, erase_character);
    if (bytes.starts_with(paste_end)) return {paste_end.size()};
    if (paste_end.starts_with(bytes)) return incomplete;
    return {1, key_event{key::escape}};
}

}  // namespace

void input_decoder::feed(std::string_view bytes) {
    bytes_.erase(0, used_);
    used_ = 0;
    bytes_ += bytes;
}

std::optional<terminal_input> input_decoder::next() {
    while (!unread().empty()) {
        decoded result = pasting_ ? decode_pasted(unread(), erase_character_)
                                  : decode(unread(), erase_character_);
        const std::string_view bytes = unread().substr(0, result.length);
        used_ += result.length;
        if (bytes == paste_start || bytes == paste_end) {
            pasting_ = bytes == paste_start;
            after_pasted_return_ = false;
            continue;
        }
        if (pasting_) result.input = pasted(bytes, result.input);
        if (result.input || result.length == 0) return result.input;
    }
    return std::nullopt;
}

/// Terminals end a pasted line with CR, LF or both, and none of them means Ctrl-Enter there.
std::optional<terminal_input> input_decoder::pasted(std::string_view bytes,
                                                    std::optional<terminal_input> input) {
    const bool after_return = std::exchange(after_pasted_return_, bytes == "\r");
    if (bytes == "\n") {
        if (after_return) return std::nullopt;
        input = key_event{key::enter};
    }
    if (auto* typed = input ? std::get_if<key_event>(&*input) : nullptr) typed->pasted = true;
    return input;
}

std::optional<duration> input_decoder::patience() const {
    if (pasting_) return patience_within_paste;
    if (unread().empty()) return std::nullopt;
    return unread() == "\x1B" ? patience_after_escape : patience_within_sequence;
}

std::optional<terminal_input> input_decoder::give_up() {
    const bool lone_escape = unread() == "\x1B";
    used_ = bytes_.size();
    if (std::exchange(pasting_, false)) {
        // What is left is the beginning of the paste's end, or of a character that never came.
        after_pasted_return_ = false;
        return std::nullopt;
    }
    if (!lone_escape) return std::nullopt;
    return key_input(key::escape);
}

}  // namespace kelvora::platform
