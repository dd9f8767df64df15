#include "shell/consultation.h"

#include "shell/graphics_link.h"

namespace kelvora::shell {

void consultation::run_afresh() {
    with_.databases.dbreset();
    // Erasing an object can blank a part of a window, which clearing then draws again.
    forget();
    with_.windows.clear_all();
    consult();
    with_.inference.close_report();
    with_.trace.stop();
}

void consultation::run_with_new_answer(std::string_view name) {
    with_.windows.clear();
    engine::variable& changed = with_.kb.variables.findormakevar(name);
    changed.freevals();
    with_.questions.askvar(changed);
    // Left unknown, it would be asked again as soon as the consultation seeks it.
    changed.state = engine::search_state::sought;
    consult();
}

void consultation::forget() {
    with_.objects.eraseobjs();
    with_.kb.variables.freetreevals();
}

void consultation::return_to_windows() {
    if (!are_windows_hidden(with_.windows, with_.graphics)) return;
    with_.keys.kbdget();
    with_.graphics.textmode();
}

void consultation::consult() {
    with_.objects.leave_fields();
    with_.inference.consult();
    with_.graphics.release_mouse();
    with_.windows.close_user_windows();
}

}  // namespace kelvora::shell
