// The input is two digits (the job, and which change to a file fails), a value, a dBASE file and
// its index.

#include "klv_machine.h"

namespace kelvora {
namespace {

struct job {
    std::string_view statements;
    // Whether the job may change data.dbf; for the others a changed database is a broken promise.
    bool writes = false;
};

// The statements are placed inside ACTIONS after a READLINE, so a semicolon in them closes that
// clause and lets further ones follow, such as ASK or DBFORM.
constexpr job jobs[] = {
    {"LOOPKNOWN item DBGET ANY, data, ALL DISPLAY \"{item} {price}\" END"},
    {"DBGET value = item OR value >= price AND value <> on_hand, data, price"},
    {"DBCHOICES wanted, value <> item, data, item FIND wanted; ASK wanted: \"Which?\""},
    {"DBINDEX data, item DBGET value = item, data, ALL DBGET ANY, data, ALL"},
    {"DBINDEX data, item DBCHOICES wanted, value = item, data, price"},
    {"GMODE 6 DBGET ANY, data, ALL; DBFORM data: 20, 4"},
    {"DBGET ANY, data, ALL item = (value) price = (value) DBREWRITE data", true},
    {"item = (value) price = (value) DBAPPEND data", true},
};

}  // namespace

void fuzz(std::string_view input) {
    const auto [choices, value, database, index] = sections<4>(input);
    // A digit runs from 0 to 15, so it wraps around the eight jobs: 9 picks the second.
    const job& chosen = jobs[digit(choices, 0) % std::size(jobs)];
    klv_machine pc;
    pc.files.put("value", value);
    pc.files.put("data.dbf", database);
    pc.files.put("data.ndx", index);
    // A digit of 0 lets every change succeed, since the count of changes starts from 1.
    pc.fail_change(digit(choices, 1));
    pc.script("<Down><Enter><End>");

    const bool done = pc.run_actions(base::format("READLINE value, value %s", chosen.statements));
    require(pc.files.get("data.ndx") == index, "an index is only read");
    // An unchanged database is fine whether the run succeeded or failed.
    if (pc.files.get("data.dbf") == database) return;
    require(done && chosen.writes, "only a write that succeeds changes the file");
    // Lifted first, or the chosen failure could strike the run that reads the file back.
    pc.files.fault = nullptr;
    require(pc.run_actions("DBCHOICES wanted, ANY, data, item"), "what was written can be read");
}

}  // namespace kelvora
