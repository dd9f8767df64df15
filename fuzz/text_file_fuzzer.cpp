// The input is a digit (what kind of file it is), a topic's name, the user's script, and one of
// the text files that klv reads.

#include "klv_machine.h"

namespace kelvora {
namespace {

struct text_file {
    std::string_view name;
    std::string_view statements;
};

constexpr text_file kinds[] = {
    {"facts",
     "READFACTS facts DISPLAY \"{#a} {9b}\" WRITEFACTS again FORGET ALL READFACTS again; "
     "MULTIVALUED: a; WHENEVER w IF b > 0 THEN c[b] = (b * 2)"},
    {"lines", "LOOPKNOWN line READLINE lines, line DISPLAY \"{line}\" END"},
    {"pages.txt", "READLINE topic, topic HELPTOPIC pages, topic"},
    {"links.txt",
     "GMODE 6 READLINE topic, topic WHILETRUE ANY, GETMOUSE END; "
     "HYPERTEXT topic: 2, 2, 40, 9, links"},
    {"links.txt",
     "READLINE topic, topic WHILETRUE ANY, GETMOUSE END; HYPERTEXT topic: 2, 2, 6, 4, links"},
    {"klv.cnf", "DISPLAY \"Hello\" FIND a FIND b; ASKALL; CHOICES a: one, two, three, four"},
    {"erpack", "a mistake"},
    {"edname", "a = 1"},
};

}  // namespace

void fuzz(std::string_view input) {
    const auto [choices, topic, steps, text] = sections<4>(input);
    const text_file& kind = kinds[digit(choices, 0) % std::size(kinds)];
    klv_machine pc;
    pc.files.put("topic", topic);
    pc.files.put(kind.name, text);
    pc.script("c");
    pc.script(steps);
    pc.run_klv(base::format("ACTIONS %s;", kind.statements));
}

}  // namespace kelvora
