/*
 * Passes what the inference reports or asks on to three parts of the shell: findings, tried rules
 * and results go to the search display, questions to the interviewer, and trace lines to the trace
 * file. It keeps no state of its own.
 */
#pragma once

#include "engine/host.h"
#include "shell/interviewer.h"
#include "shell/search_display.h"
#include "shell/trace_file.h"

namespace kelvora::shell {

/// The user as the inference sees them.
class dialogue final : public engine::dialogue {
public:
    dialogue(search_display& display, interviewer& questions, trace_file& trace)
        : display_(display), questions_(questions), trace_(trace) {}

    void showfinding(std::string_view name) override { display_.showfinding(name); }
    void showrule(const engine::rule& tried) override { display_.showtrying(tried); }
    void showresult(const engine::variable& holder, std::string_view value, int cf) override {
        display_.showresult(holder, value, cf);
    }
    void askvar(engine::variable& wanted) override { questions_.askvar(wanted); }
    bool traceon() const override { return trace_.traceon(); }
    void traceline(int tracedepth, std::string_view text) override {
        trace_.traceline(tracedepth, text);
    }

private:
    // Held by reference, so all three must outlive this object.
    search_display& display_;
    interviewer& questions_;
    trace_file& trace_;
};

}  // namespace kelvora::shell
