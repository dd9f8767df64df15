// The input is three digits (read or write, the cells, and which change to a file fails), a value
// and a worksheet.

#include "klv_machine.h"

namespace kelvora {

void fuzz(std::string_view input) {
    constexpr std::string_view ranges[] = {
        "B2", "A1..C9", "COLUMN = (value)", "ROW = (value)", "RANGE = (value)", "RANGE = TERMS",
    };
    const auto [choices, value, sheet] = sections<3>(input);
    const bool writes = digit(choices, 0) % 2 == 1;
    const std::string_view cells = ranges[digit(choices, 1) % std::size(ranges)];
    klv_machine pc;
    pc.files.put("value", value);
    pc.files.put("data.wks", sheet);
    pc.fail_change(digit(choices, 2));

    const bool done = pc.run_actions(
        base::format("READLINE value, value x = (value) x[1] = (value) x[2] = 2.5 %s x, %s, data",
                     writes ? "WKSWRITE" : "WKSREAD", cells));
    if (pc.files.get("data.wks") == sheet) return;
    require(done && writes, "only a write that succeeds changes the file");
    pc.files.fault = nullptr;
    require(pc.run_actions("WKSREAD x, A1..Z99, data"), "what was written can be read");
}

}  // namespace kelvora
