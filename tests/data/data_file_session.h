#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/files/database_files.h"
#include "data/files/worksheet_files.h"
#include "support/headless_engine.h"

namespace kelvora::data {

/// The engine without a screen, with real database and worksheet statements.
class data_file_session : public test::headless_engine {
public:
    data_file_session() {
        inference.connect({host, host, host, databases_, worksheets_, host, host});
    }

    /// A fresh consultation. Returns the texts of its GDISPLAY statements, which unlike those of
    /// DISPLAY reach the host with their fields filled in.
    std::vector<std::string> run(const std::string& actions, const std::string& declarations = "") {
        databases_.dbreset();
        kb.variables.freetreevals();
        host.calls.clear();
        headless_engine::run("ACTIONS " + actions + ';' + declarations);

        constexpr std::string_view call_start = "gouttext(";
        std::vector<std::string> texts;
        for (const std::string& call : host.calls) {
            texts.push_back(call.substr(call_start.size(), call.size() - call_start.size() - 1));
        }
        return texts;
    }

    const engine::variable& variable(std::string_view name) {
        return kb.variables.findormakevar(name);
    }

private:
    database_files databases_{kb, inference, opener};
    worksheet_files worksheets_{kb, inference, opener};
};

}  // namespace kelvora::data
