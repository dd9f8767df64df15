/*
 * Keeps the statement words in one constant array, which is handed out whole or searched for a
 * name.
 */
#include "klvgen/statement_words.h"

#include <algorithm>

#include "base/ascii.h"

namespace kelvora::klvgen {
namespace {

// klvgen cannot read klv's message file, so the tests hold this list to the one that klv reads.
constexpr std::string_view words[] = {
    "dbindex",   "dbget",     "dbrewrite", "dbappend",   "dbchoices", "find",         "chainkb",
    "writeval",  "readline",  "readfacts", "writefacts", "runexe",    "runcom",       "rundos",
    "display",   "print",     "wksread",   "wkswrite",   "forget",    "clearchoices", "end",
    "sortvals",  "loopknown", "dbclose",   "textcolor",  "numformat", "clearwin",     "formfeed",
    "echoon",    "echooff",   "runsheet",  "threshold",  "popval",    "helptopic",    "windef",
    "winselect", "winclose",  "winlocate", "whiletrue",  "for",       "count",        "length",
    "chr",       "clron",     "clroff",    "wformat",    "worksheet", "report",       "gmode",
    "gcolor",    "gbcolor",   "getch",     "tmode",      "getmouse",  "rectangle",    "ellipse",
    "fill",      "lineto",    "moveto",    "pset",       "gdisplay",  "glocate",      "mouseon",
    "mouseoff",  "gcls",      "fdisplay",
};

}  // namespace

// The span refers to the constant array itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const std::string_view> statement_words() {
    return words;
}

// Compares whole words without regard to case: "Find" is one, "finder" is not. The table check
// asks this only about the attribute that a rule concludes, so an attribute named "count" may
// still stand in a condition.
bool is_statement_word(std::string_view name) {
    return std::ranges::any_of(
        words, [&](std::string_view word) { return base::nocase_equal(word, name); });
}

}  // namespace kelvora::klvgen
