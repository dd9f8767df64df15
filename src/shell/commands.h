#pragma once

#include <optional>
#include <string_view>

#include "shell/consultation.h"
#include "shell/menus.h"
#include "shell/pick_list.h"
#include "shell/rule_base_file.h"
#include "shell/search_display.h"

namespace kelvora::shell {

/// What the labels of the menus do.
class commands {
public:
    struct collaborators {
        platform::file_system& files;
        winlib::keyboard& keys;
        desk& windows;
        alerts& warnings;
        search_display& display;
        trace_file& trace;
        consultation& consultations;
        rule_base_file& rule_base;
        engine::knowledge_base& kb;
    };

    explicit commands(const collaborators& with) : with_(with) {}

    /// Carries out the command that a label names, if any, and returns the menu to go on in.
    menu docommand(std::string_view label, menu shown);

private:
    void move_dialog_window();
    void move_rules_window();
    void move_results_window();
    void raise_results_window();
    void save_layout();
    void start_trace();
    void go_fast();
    void go_slow();
    void edit();
    void consult();
    void show_values();
    void what_if();
    void show_rule();

    std::optional<std::string_view> pick(name_kind kind, msg title, msg prompt);
    void say(msg line);

    collaborators with_;
};

}  // namespace kelvora::shell
