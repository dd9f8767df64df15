// The input is two digits (the kind of table, and which change to a file fails) and a table.

#include <algorithm>

#include "engine/loader.h"
#include "klv_machine.h"
#include "klvgen/klvgen.h"
#include "platform/memory/memory_file_system.h"

namespace kelvora {
namespace {

/// klvgen's rule bases declare no display objects.
struct no_objects final : engine::display_objects {
    void dropobjs() override {}
    void makeobj(engine::variable&, engine::object_type, const engine::object_operands&) override {}
    void makedbform(std::string_view, int, int, const std::optional<std::string>&) override {}
    void drawobjs(engine::variable&, std::string_view) override {}
    void eraseobjs(engine::variable&) override {}
    void pollobjs() override {}
    void await_input() override {}
};

/// Each condition of the table must be read as a comparison with its cell, and not as a test for
/// no value, which no answer could meet.
bool compares_every_condition(std::string_view rule_base) {
    static const engine::message_table messages(shipped_messages());
    engine::knowledge_base kb(messages, "demo.kbs");
    no_objects objects;
    platform::memory_file_system files;
    engine::loadkb(kb, rule_base, objects, files);
    return std::ranges::none_of(kb.rules(), [](const engine::rule& read) {
        return std::ranges::any_of(read.premises, &engine::premise::tests_unknown);
    });
}

}  // namespace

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
    require(compares_every_condition(rule_base), "klv compares each condition with its cell");
}

}  // namespace kelvora
