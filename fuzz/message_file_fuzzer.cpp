// The input is changes to the message file, and the user's script. A line "N:text" replaces
// message N, and any other line replaces the message after the last one replaced.

#include "base/numbers.h"
#include "klv_machine.h"

namespace kelvora {
namespace {

constexpr std::string_view rule_base = R"(
MULTIVALUED: size; ASKALL; BGCOLOR = 1;
ASK size: "Which size?"; CHOICES size: small, large;
RULE fits IF size = small OR size = UNKNOWN AND age >= (ABS(2) + 1)
THEN fit = yes CF 90 ELSE fit = no CF age EXPLAIN "It is {size}.";
ACTIONS
    FIND fit DISPLAY "{#fit}" THRESHOLD = 30 TEXTCOLOR = 4
    WRITEFACTS facts FORGET ALL READFACTS facts
    DBCHOICES wanted, ANY, stock, item
    wanted = bell DBINDEX stock, item DBGET wanted = item, stock, ALL DBAPPEND sales
    WKSREAD terms, RANGE = TERMS, till WKSREAD cell, A1, till WKSWRITE fit, B9, till;
)";

std::string changed_messages(std::string_view changes) {
    std::vector<std::string_view> lines = base::split_lines(shipped_messages());
    std::size_t next = 0;
    for (std::string_view change : base::split_lines(changes)) {
        const std::size_t colon = change.find(':');
        if (const auto number = base::parse_integer(change.substr(0, colon))) {
            next = static_cast<std::size_t>(*number) - 1;
            change.remove_prefix(colon + 1);
        }
        lines[next++ % lines.size()] = change;
    }
    std::string text;
    for (const std::string_view line : lines) text.append(line) += '\n';
    return text;
}

}  // namespace

void fuzz(std::string_view input) {
    const auto [changes, steps] = sections<2>(input);
    klv_machine pc;
    pc.add_stock_files();
    pc.files.put("klv.msg", changed_messages(changes));
    pc.script(steps);
    pc.run_klv(rule_base);
}

}  // namespace kelvora
