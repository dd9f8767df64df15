/*
 * Declares the menu that explains a consultation while a question waits for its answer. It owns
 * none of the objects it works on, so they all have to outlive it.
 */
#pragma once

#include "engine/inference.h"
#include "shell/menu_bar.h"
#include "shell/pick_list.h"
#include "shell/search_display.h"

namespace kelvora::shell {

/// The menu that '/' opens while a question waits: HOW, WHY, the pace, and a way out.
class question_menu {
public:
    question_menu(menu_bar& menus, winlib::keyboard& keys, desk& windows, search_display& display,
                  engine::knowledge_base& kb, const engine::inference& search)
        : menus_(menus), keys_(keys), desk_(windows), display_(display), kb_(kb), search_(search) {}

    // Returns to the waiting question after a pick, except that the one for leaving throws
    // base::program_exit.
    void slashmenu();

private:
    void show_how();
    void show_origin(const engine::variable& holder, const engine::valnode& value,
                     const popup& window);
    void show_why();
    void explain(const engine::rule& reason, const popup& window);
    void prompt(const popup& window, std::string_view text);

    menu_bar& menus_;
    winlib::keyboard& keys_;
    desk& desk_;
    search_display& display_;
    engine::knowledge_base& kb_;
    // Const, because the explanations only read the state of the search.
    const engine::inference& search_;
};

}  // namespace kelvora::shell
