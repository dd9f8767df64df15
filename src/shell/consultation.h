#pragma once

#include "data/files/database_files.h"
#include "data/graphics/object_list.h"
#include "shell/interviewer.h"

namespace kelvora::shell {

/// Begins and ends consultations.
class consultation {
public:
    struct collaborators {
        winlib::keyboard& keys;
        desk& windows;
        interviewer& questions;
        trace_file& trace;
        data::graphics_screen& graphics;
        data::object_list& objects;
        data::database_files& databases;
        engine::knowledge_base& kb;
        engine::inference& inference;
    };

    explicit consultation(const collaborators& with) : with_(with) {}

    /// From the beginning, with no values. The report and the trace end with it.
    void run_afresh();
    /// Asks for one variable again, and runs with the values that are there.
    void run_with_new_answer(std::string_view name);
    /// Erases the display objects and drops all values.
    void forget();
    /// Leaves a picture on the screen until a key is pressed, and then brings the windows back.
    void return_to_windows();

private:
    void consult();

    collaborators with_;
};

}  // namespace kelvora::shell
