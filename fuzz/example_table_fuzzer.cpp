// The input is two digits (the kind of table, and which change to a file fails) and a table.

#include "klv_machine.h"
#include "klvgen/klvgen.h"

namespace kelvora {

void fuzz(std::string_view input) {
    constexpr const char* kinds[] = {"Text", "Worksht", "Database"};
    const auto [choices, table] = sections<2>(input);
    klv_machine pc;
    pc.files.put("table", table);
    pc.files.put("rules.kbs", "old");
    pc.fail_change(digit(choices, 1));

    const char* kind = kinds[digit(choices, 0) % std::size(kinds)];
    const bool accepted = pc.succeeds("klvgen", klvgen::run, {kind, "table", "rules.kbs"});
    require(pc.files.get("table") == table && pc.files.list("*").size() == 2,
            "the table stays, and no other file is left");
    const std::string rule_base = *pc.files.get("rules.kbs");
    if (!accepted) return require(rule_base == "old", "a failure leaves the output as it was");

    pc.files.fault = nullptr;
    pc.script("q");
    require(pc.run_klv(rule_base), "klv loads what klvgen writes: " + pc.err.str());
}

}  // namespace kelvora
