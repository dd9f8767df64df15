// The input is a rule base, the user's script, and a file "notes.txt" for the rule base to read.

#include "klv_machine.h"

void kelvora::fuzz(std::string_view input) {
    const auto [rule_base, steps, notes] = sections<3>(input);
    klv_machine pc;
    pc.add_stock_files();
    pc.files.put("notes.txt", notes);
    pc.files.put("notes", notes);
    pc.script(steps);
    pc.run_klv(rule_base);
}
