#pragma once

#include "shell/klv.h"
#include "whole_program.h"

namespace kelvora {

inline const std::string& shipped_messages() {
    static const std::string text = source_file("assets/klv.msg");
    return text;
}

/// A machine with klv installed.
struct klv_machine : fuzzed_machine {
    klv_machine() { files.put("/kelvora/klv.msg", shipped_messages()); }

    /// Adds the databases, the index and the worksheet of the stock example.
    void add_stock_files() {
        static constexpr std::array names{"stock.dbf", "stock.ndx", "sales.dbf", "till.wks"};
        static const auto contents = [] {
            std::array<std::string, names.size()> read;
            std::ranges::transform(names, read.begin(), [](const std::string& name) {
                return source_file("examples/stock/" + name);
            });
            return read;
        }();
        for (std::size_t i = 0; i < names.size(); ++i) files.put(names[i], contents[i]);
    }

    /// Runs klv on the rule base, and returns whether it succeeded.
    bool run_klv(std::string_view rule_base) {
        files.put("demo.kbs", rule_base);
        return succeeds("klv", shell::run, {"demo"});
    }

    /// The same for a consultation that consists of these statements.
    bool run_actions(std::string_view statements) {
        return run_klv(base::format("AUTORUN; RUNTIMEMODE; ACTIONS %s;", statements));
    }
};

}  // namespace kelvora
