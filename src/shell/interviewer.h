#pragma once

#include <span>
#include <string>

#include "data/graphics/graphics_screen.h"
#include "engine/inference.h"
#include "shell/alerts.h"
#include "shell/choice_grid.h"
#include "shell/question_menu.h"
#include "shell/text_statements.h"
#include "shell/trace_file.h"

namespace kelvora::shell {

/// Puts questions to the user and stores the answers.
class interviewer {
public:
    struct collaborators {
        winlib::keyboard& keys;
        desk& windows;
        status_bar& status;
        alerts& warnings;
        text_statements& text;
        question_menu& explanations;
        trace_file& trace;
        data::graphics_screen& graphics;
        engine::knowledge_base& kb;
        engine::inference& inference;
    };

    explicit interviewer(const collaborators& with) : with_(with) {}

    /// Does not ask for a variable without a question, unless the rule base has every variable
    /// asked for. The user may leave the variable without a value.
    void askvar(engine::variable& wanted);

private:
    void getanswer(engine::variable& wanted);
    void ask_by_choice(engine::variable& wanted);
    bool follow_key(choice_grid& grid, const engine::variable& wanted, keycode pressed);
    int read_certainty(position where);
    void ask_by_typing(engine::variable& wanted);
    std::string read_answer(const engine::variable& wanted, int row);
    void store(engine::variable& wanted, std::string_view answer, int cf, std::string_view traced);

    collaborators with_;
};

}  // namespace kelvora::shell
