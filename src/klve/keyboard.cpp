/*
 * Turns console input into the keycodes of the editor. waitkey and rawkey share next_key, which
 * keeps the message row and key labels up to date while it waits; waitkey then adds the
 * translation for the text. The flag told_of_losses_ lives on between calls, so one report covers
 * a run of pasted keys.
 */
#include "klve/keyboard.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kelvora::klve {
namespace {

constexpr std::string_view paste_losses = "Characters were dropped from the paste.";

struct translation {
    keycode typed;
    keycode meant;
};

constexpr std::array<translation, 15> control_letters{{
    {key::ctrl('A'), key::ctrl_left},
    {key::ctrl('S'), key::left},
    {key::ctrl('D'), key::right},
    {key::ctrl('F'), key::ctrl_right},
    {key::ctrl('X'), key::down},
    {key::ctrl('Z'), key::down},
    {key::ctrl('W'), key::up},
    {key::ctrl('E'), key::up},
    {key::ctrl('C'), key::page_down},
    {key::ctrl('R'), key::page_up},
    {key::ctrl('G'), key::del},
    {key::ctrl('T'), key::delete_word},
    {key::ctrl('Y'), key::delete_line},
    {key::ctrl('V'), key::insert},
    {key::ctrl('B'), key::f(2)},
}};

keycode translatekey(keycode typed) {
    const auto* found = std::ranges::find(control_letters, typed, &translation::typed);
    return found == control_letters.end() ? typed : found->meant;
}

}  // namespace

keycode keyboard::waitkey() {
    const keycode typed = next_key(true);
    if (console_.key_was_pasted()) {
        // This must come before the translation, as only here is a pasted key still told from a
        // typed one.
        if (typed == key::enter) return key::ctrl_enter;
        if (typed == key::tab) return key::pasted_tab;
    }
    return translatekey(typed);
}

keycode keyboard::rawkey() {
    return next_key(false);
}

keycode keyboard::next_key(bool in_text) {
    while (true) {
        const bool lost = console_.paste_lost_characters();
        // The flag is set only when characters were lost, and the exchange gives its former value,
        // so a second loss in the same run does not beep again.
        if (lost && !std::exchange(told_of_losses_, true) && !in_text) beep();
        // The text is drawn again after every key, ruler and all.
        if (told_of_losses_ && in_text) status_.show_note(paste_losses);
        status_.showkeys(console_.shift_flags());
        // An empty result sends the loop round again, which redraws the labels for the new shift
        // flags.
        if (const auto typed = console_.read_key_or_shift()) {
            if (!console_.key_was_pasted()) told_of_losses_ = false;
            return *typed;
        }
    }
}

bool keyboard::pollkey() {
    if (!console_.key_waiting()) return false;
    console_.read_key();
    return true;
}

}  // namespace kelvora::klve
