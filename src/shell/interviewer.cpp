/*
 * Puts a variable's question to the user and hands the answer to the inference. `askvar` shows the
 * question, and `getanswer` then lets the user pick from a grid if the variable has choices, or
 * type if it has none. Both ways end in `store`, which can set off rules and even further
 * questions, so the screen work of a question is finished before it is called.
 */
#include "shell/interviewer.h"

#include "base/numbers.h"
#include "base/text.h"
#include "shell/graphics_link.h"
#include "shell/input_line.h"

namespace kelvora::shell {
namespace {

constexpr char unknown_key = '?';
constexpr char menu_key = '/';
constexpr int answer_column = 1;
constexpr std::size_t longest_answer = 41;
constexpr std::size_t longest_certainty = 3;

float bound(engine::word limit) {
    return limit.value().number();
}

bool is_in_range(std::string_view answer, const engine::variable& wanted) {
    const auto number = base::parse_real(answer);
    // The typed number is narrowed to single precision like the bounds. As a double, 0.1 is
    // slightly less than the single 0.1 and would miss a lower bound of 0.1. Both bounds belong to
    // the range, and text that is no number is outside it.
    return number && engine::to_single(*number) >= bound(wanted.low) &&
           engine::to_single(*number) <= bound(wanted.high);
}

}  // namespace

void interviewer::askvar(engine::variable& wanted) {
    if (!wanted.question.present() && !with_.kb.options.askall) {
        // Nothing may be asked, so the variable counts as sought and simply stays without a value.
        wanted.state = engine::search_state::sought;
        return;
    }
    // The windows must be back before the question is written into them.
    if (are_windows_hidden(with_.windows, with_.graphics)) with_.graphics.textmode();

    if (wanted.question.present()) {
        with_.text.displaytext(wanted.question, engine::text_destination::window);
    } else {
        with_.windows.say(with_.kb.msgtab.format(msg::default_question, wanted.name) + ' ');
    }
    getanswer(wanted);
    with_.windows.say("\r");
}

void interviewer::getanswer(engine::variable& wanted) {
    if (wanted.choices.empty()) {
        ask_by_typing(wanted);
    } else {
        ask_by_choice(wanted);
    }
}

void interviewer::ask_by_choice(engine::variable& wanted) {
    const auto offered = offered_choices(wanted, with_.windows.runtimemode());
    choice_grid grid(with_.windows, offered);
    if (offered.size() < wanted.choices.size()) {
        with_.warnings.showwarn(with_.kb.msgtab[msg::too_many_choices]);
    }

    for (bool answered = false; !answered;) {
        with_.status.keyhelp();
        grid.highlight(true);
        answered = follow_key(grid, wanted, with_.keys.kbdget());
    }
    grid.highlight(false);

    // Storing can fire rules that write, ask or draw, so the question is finished first.
    with_.status.clearstatus();
    with_.windows.start_row_after(grid.last_row());
    for (const auto& [text, mark] : grid.choices()) {
        if (!mark) continue;
        // Only the trace line is shortened; the variable gets the full text of the choice.
        const std::string shown = text.substr(0, longest_choice_shown);
        store(wanted, text, *mark, with_.kb.msgtab.format(msg::trace_chosen, shown, *mark));
    }
}

/// Returns whether the key ends the question.
bool interviewer::follow_key(choice_grid& grid, const engine::variable& wanted, keycode pressed) {
    // A variable that takes a single value accepts no second mark until Del removes the first.
    const bool locked = !wanted.plural && grid.any_marked();
    switch (pressed) {
    case unknown_key: return true;
    case key::end: return grid.any_marked();
    // Leaves the question only if a variable with several values already has one.
    case key::escape: return wanted.plural && !wanted.values.empty();
    case key::enter:
        // If Home has already marked a single-valued variable with 60, Enter keeps the 60 and,
        // unless `confirmans` is set, ends the question. With `confirmans`, or several values
        // allowed, the user goes on until End.
        if (!locked) grid.set_mark(engine::certain);
        return !wanted.plural && !with_.kb.options.confirmans;
    case key::home:
        if (!locked) grid.set_mark(read_certainty(grid.mark_position()));
        break;
    case key::del: grid.set_mark(std::nullopt); break;
    case menu_key: with_.explanations.slashmenu(); break;
    default: grid.follow(pressed); break;
    }
    return false;
}

int interviewer::read_certainty(position where) {
    for (;;) {
        const typed_text typed =
            inputline(with_.windows, with_.keys,
                      {.start = where, .max_length = longest_certainty, .noletters = true});
        // Esc and '/' count like Enter here, since only the text is looked at. Anything that is
        // not a valid certainty starts the input again in the same place.
        const std::int64_t number = base::read_integer(typed.text);
        if (engine::is_cf(number)) return static_cast<int>(number);
    }
}

void interviewer::ask_by_typing(engine::variable& wanted) {
    // Noted before the menu or a warning can come up, so that every new attempt and the line after
    // the answer refer to the question's row.
    const int row = with_.windows.cursorrow();
    const std::string answer = read_answer(wanted, row);
    with_.status.clearstatus();
    with_.windows.start_row_after(row);
    // An answer that begins with '?' means unknown, and nothing is stored.
    if (answer.starts_with(unknown_key)) return;
    store(wanted, answer, engine::certain,
          with_.kb.msgtab.format(msg::trace_typed, answer, engine::certain));
}

std::string interviewer::read_answer(const engine::variable& wanted, int row) {
    for (;;) {
        with_.status.statusmsg();
        const auto [typed, interrupted] =
            inputline(with_.windows, with_.keys, {{row, answer_column}, longest_answer});
        if (interrupted) with_.explanations.slashmenu();
        // A number with a blank before it would pass the range and then fail every comparison.
        std::string answer(base::trim(typed));
        // Text typed before Esc or '/' is dropped, and the input begins again empty after the
        // menu.
        if (interrupted || answer.empty()) continue;

        if (!wanted.hasrange || answer.starts_with(unknown_key) || is_in_range(answer, wanted)) {
            return answer;
        }
        with_.warnings.showwarn(base::format("Number needs to be from %f to %f", bound(wanted.low),
                                             bound(wanted.high)));
    }
}

void interviewer::store(engine::variable& wanted, std::string_view answer, int cf,
                        std::string_view traced) {
    // Traced first, because `assignval` can fire rules that write trace lines of their own, and
    // those belong after the answer.
    with_.trace.traceline(with_.inference.tracedepth(), traced);
    with_.inference.assignval(wanted, answer, cf);
}

}  // namespace kelvora::shell
