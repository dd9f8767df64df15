/*
 * Turns the label picked in a menu into an action and tells the caller which menu to show next.
 * docommand finds the label in a table and calls the matching method, which works on the shared
 * parts held in `with_`. Commands that need a variable or a rule ask for it through pick, and do
 * without their main action if none is chosen. File errors while saving the layout or starting the
 * trace become warnings, so the menu goes on.
 */
#include "shell/commands.h"

namespace kelvora::shell {
namespace {

constexpr box pick_box{9, 5, 19, 73};

/// "Rules" and "Values" name windows in the window menu, and commands elsewhere.
enum class scope { anywhere, window_menu, other_menus };

// Comparing two truths covers both remaining scopes: window_menu matches only in the window menu,
// and other_menus only outside it.
constexpr bool includes(scope where, menu shown) {
    return where == scope::anywhere || (where == scope::window_menu) == (shown == menu::windows);
}

}  // namespace

// A label that matches no command does nothing and leaves the same menu up.
menu commands::docommand(std::string_view label, menu shown) {
    static constexpr struct {
        msg word;
        scope where;
        void (commands::*action)();
    } table[] = {
        {msg::command_move_dialog, scope::window_menu, &commands::move_dialog_window},
        {msg::command_move_rules, scope::window_menu, &commands::move_rules_window},
        {msg::command_move_values, scope::window_menu, &commands::move_results_window},
        {msg::command_top, scope::window_menu, &commands::raise_results_window},
        {msg::command_save, scope::anywhere, &commands::save_layout},
        {msg::command_trace, scope::anywhere, &commands::start_trace},
        {msg::command_fast, scope::anywhere, &commands::go_fast},
        {msg::command_slow, scope::anywhere, &commands::go_slow},
        {msg::command_edit, scope::anywhere, &commands::edit},
        {msg::command_consult, scope::anywhere, &commands::consult},
        {msg::command_values, scope::other_menus, &commands::show_values},
        {msg::command_whatif, scope::anywhere, &commands::what_if},
        {msg::command_rules, scope::other_menus, &commands::show_rule},
    };
    // The first match wins. The scope is tested as well as the label, so two commands may share a
    // word as long as their scopes do not overlap.
    for (const auto& command : table) {
        if (!includes(command.where, shown) || !with_.kb.msgtab.is(label, command.word)) continue;
        (this->*command.action)();
        // Only a consultation leads back to the main menu; after other commands the user stays
        // where they were.
        return command.word == msg::command_consult ? menu::main : shown;
    }
    return shown;
}

void commands::move_dialog_window() {
    with_.keys.winmovekeys(with_.windows.conswin());
}

void commands::move_rules_window() {
    with_.keys.winmovekeys(with_.windows.rulewin());
}

void commands::move_results_window() {
    // Set before the move and not put back here, so the new default also holds for later writes
    // that rely on it.
    with_.windows.stack().setdefattr(winlib::window_stack::default_attribute::writeattr,
                                     with_.windows.on_bgcolor(with_.windows.fgcolor()));
    with_.keys.winmovekeys(with_.windows.resultwin());
}

void commands::raise_results_window() {
    with_.windows.raise_results();
}

void commands::save_layout() {
    try {
        savelayout(with_.files, with_.windows.present_layout());
    } catch (const platform::file_error& error) {
        with_.warnings.showwarn(base::format("The layout was not saved.\r%s", error.what()));
    }
}

void commands::start_trace() {
    try {
        with_.trace.start();
        // Reached only if the start did not throw, so the user is not told of a trace that failed.
        say(msg::trace_on);
    } catch (const platform::file_error& error) {
        with_.warnings.showwarn(base::format("No trace will be written.\r%s", error.what()));
    }
}

void commands::go_fast() {
    with_.display.full_speed();
    say(with_.windows.runtimemode() ? msg::fast_on_runtime : msg::fast_on);
}

void commands::go_slow() {
    with_.display.slow_down();
    say(with_.windows.runtimemode() ? msg::slow_on_runtime : msg::slow_on);
}

void commands::edit() {
    // Comes before the editor, so that nothing is held over from a consultation of rules that may
    // now change.
    with_.consultations.forget();
    with_.rule_base.editkb();
}

void commands::consult() {
    with_.consultations.run_afresh();
}

void commands::show_values() {
    if (const auto name = pick(name_kind::variables, msg::values_title, msg::values_prompt)) {
        with_.display.showvalues(*name, with_.kb.variables.findvar(*name));
    }
}

void commands::what_if() {
    const auto name = pick(name_kind::variables, msg::whatif_title, msg::whatif_prompt);
    // Derived values are forgotten even if no name was picked. This comes after pick, so the list
    // is still built with them, and before the new consultation, which must not start from old
    // conclusions.
    with_.kb.variables.forgetderived();
    if (name) with_.consultations.run_with_new_answer(*name);
}

void commands::show_rule() {
    if (with_.windows.runtimemode()) {
        say(msg::rules_hidden);
        return;
    }
    // With fewer than two rules there is nothing to choose between, and the command ends without a
    // message.
    if (with_.kb.rules().size() < 2) return;
    if (const auto name = pick(name_kind::rules, msg::rules_title, msg::rules_prompt)) {
        // Dereferenced without a test, relying on the name having just been picked from this same
        // rule base.
        with_.display.showrule(*with_.kb.findrule(*name), with_.windows.rulewin(), desk::ruleattr);
    }
}

// Gives nothing when no name is chosen. The popup is destroyed on return, before the caller acts
// on the name, so the view that comes back must point to text that outlives the window.
std::optional<std::string_view> commands::pick(name_kind kind, msg title, msg prompt) {
    const popup window(with_.windows.stack(), {.frame = pick_box,
                                               .title = with_.kb.msgtab[title],
                                               .flags = wopenflags,
                                               .colourset = dialog_colours});
    // Written before pickname, which goes on to use the same window and the keyboard.
    window.write(with_.kb.msgtab[prompt], with_.windows.consattr());
    return pickname(kind, with_.kb, window, with_.keys);
}

void commands::say(msg line) {
    with_.windows.say(with_.kb.msgtab[line]);
}

}  // namespace kelvora::shell
