/*
 * Carries out what the user picks from the menu that opens over a waiting question. slashmenu
 * compares the picked label with the message table and sets the pace, opens the HOW or WHY window,
 * or leaves the program. Both windows are popups that close when their method returns, so each
 * text is followed by a wait for a key.
 */
#include "shell/question_menu.h"

namespace kelvora::shell {
namespace {

constexpr winlib::window_options how_window{
    .frame = {9, 10, 19, 78}, .title = "[ HOW ]", .flags = wopenflags, .colourset = user_colours};
constexpr winlib::window_options why_window{
    .frame = {9, 1, 19, 77}, .title = "[ WHY ]", .flags = wopenflags, .colourset = user_colours};

}  // namespace

void question_menu::slashmenu() {
    const std::string_view label = menus_.runmenu(menu::question).label;
    const message_table& messages = kb_.msgtab;
    // A label that matches none of these tests, such as the one for help, which runmenu has
    // already dealt with, just leads back to the question.
    if (messages.is(label, msg::question_fast)) display_.full_speed();
    if (messages.is(label, msg::question_slow)) display_.slow_down();
    if (messages.is(label, msg::question_how)) show_how();
    if (messages.is(label, msg::question_why)) show_why();
    if (messages.is(label, msg::question_exit)) {
        // The screen is restored first, because the throw leaves this method and the question that
        // called it.
        desk_.restorescrn();
        throw base::program_exit{};
    }
}

void question_menu::show_how() {
    const message_table& messages = kb_.msgtab;
    const popup window(desk_.stack(), how_window);
    window.write(messages[msg::how_prompt]);
    const auto name = pickname(name_kind::variables, kb_, window, keys_);
    // holder is null when pickname gives nothing, as after a cancel. The user then gets two
    // messages below, each with its own wait for a key.
    const engine::variable* holder = name ? kb_.variables.findvar(*name) : nullptr;

    if (engine::first_value(holder)) {
        // Each value gets a screen of its own, since show_origin clears the window and waits for a
        // key.
        for (const engine::valnode& value : holder->values) show_origin(*holder, value, window);
        return;
    }
    window.clear(desk_.on_bgcolor(platform::colour::black));
    prompt(window, "There are no values for that variable\r" + messages[msg::how_press_key]);
    if (!holder) prompt(window, messages[msg::how_no_variable] + messages[msg::how_close]);
}

void question_menu::show_origin(const engine::variable& holder, const engine::valnode& value,
                                const popup& window) {
    const message_table& messages = kb_.msgtab;
    window.clear(desk_.on_bgcolor(platform::colour::black));
    window.write('\r' + messages.format(msg::how_heading, holder.name), desk_.consattr());
    // A hidden rule is mentioned only through its own explanation. Without one, its value is shown
    // with the same text as a value that has no rule.
    if (value.rule && (!value.rule->hidden || value.rule->explain.present())) {
        explain(*value.rule, window);
    } else {
        window.write(messages[msg::how_given], desk_.consattr());
    }
    prompt(window, messages[msg::how_press_key]);
}

void question_menu::show_why() {
    const popup window(desk_.stack(), why_window);
    window.write(kb_.msgtab[msg::why_heading], desk_.consattr());
    // whyref may give no rule; the window then shows just the heading.
    if (const engine::rule* reason = search_.whyref()) explain(*reason, window);
    // At depth 0 the hint is left out, but the wait for a key remains.
    prompt(window, search_.finddepth() > 0 ? "\r(Press Any Key To Continue)" : "");
}

/// By the rule's own explanation if it has one, else by the rule itself.
void question_menu::explain(const engine::rule& reason, const popup& window) {
    if (reason.explain.present()) {
        window.write(kb_.expandtext(reason.explain), desk_.consattr());
    } else {
        display_.showrule(reason, window.number(), popup_attribute);
    }
}

void question_menu::prompt(const popup& window, std::string_view text) {
    window.write(text, desk_.consattr());
    // Any key will do and its code is dropped; the wait keeps the text on the screen.
    keys_.kbdget();
}

}  // namespace kelvora::shell
