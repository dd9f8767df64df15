/*
 * Carries out one statement at a time by trying families of opcodes in turn. Each family's method
 * answers false for an opcode that isn't its own, and whatever none of them claims goes to
 * graphics_statement. Operands are resolved just before use, as text, as an int or as a variable,
 * and new values go through the inference engine's assignval. Two settings outlast a statement:
 * printecho_, which later DISPLAY statements read, and the truth threshold in the knowledge base.
 */
#include "engine/executor.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/help_topic.h"
#include "engine/inference.h"

namespace kelvora::engine {
namespace {

constexpr int highest_threshold = 99;

/// Digits with at most one point, as in "8.2".
bool is_width_and_precision(std::string_view layout) {
    return layout.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::ranges::count(layout, '.') <= 1;
}

}  // namespace

void executor::execstmt(const stmt& statement) {
    const bool done = value_statement(statement) || window_statement(statement) ||
                      file_statement(statement) || program_statement(statement) ||
                      data_statement(statement);
    if (!done) graphics_statement(statement);
}

bool executor::value_statement(const stmt& s) {
    switch (s.opcode) {
    // Nothing to do here, but the opcode has to be claimed, or it would go on to
    // graphics_statement.
    case OP_LOOPKNOWN: break;
    case OP_FORGET: forget(s.op1); break;
    case OP_SORTVALS:
        if (variable* const sorted = named(s.op1)) sorted->values.sortvals();
        break;
    case OP_CLEARCHOICES:
        if (variable* const cleared = named(s.op1)) cleared->freechoices();
        break;
    case OP_POPVAL: popval(s.op1, s.op2); break;
    case OP_NUMFORMAT: numformat(s.op1, text(s.op2)); break;
    case OP_COUNT: {
        const variable* const counted = named(s.op1);
        // A variable that doesn't exist counts as one without values, so the target gets 0 rather
        // than being left alone.
        assign_number(s.op2, counted ? counted->values.size() : 0);
        break;
    }
    case OP_LENGTH: {
        const valnode* const first = first_value(named(s.op1));
        assign_number(s.op2, first ? first->text().size() : 0);
        break;
    }
    // The cast keeps the low eight bits: 321 gives the character 65, and 256 gives code 0, which
    // assign_character stores as an empty text.
    case OP_CHR: assign_character(s.op2, static_cast<char>(base::read_integer(text(s.op1)))); break;
    case OP_GETCH: assign_character(s.op1, host_.windows.getch()); break;
    case OP_THRESHOLD: threshold(s); break;
    default: return false;
    }
    return true;
}

bool executor::window_statement(const stmt& s) {
    window_statements& windows = host_.windows;
    switch (s.opcode) {
    case OP_DISPLAY:
        windows.displaytext(text(s.op2),
                            printecho_ ? text_destination::both : text_destination::window);
        break;
    case OP_PRINT: windows.displaytext(text(s.op2), text_destination::printer); break;
    case OP_ECHOON: printecho_ = true; break;
    case OP_ECHOOFF: printecho_ = false; break;
    case OP_FORMFEED: windows.formfeed(); break;
    case OP_COLOR: windows.textcolor(number(s.op1)); break;
    case OP_CLEARWIN: windows.clearwin(); break;
    case OP_WINDEF: windef(s); break;
    case OP_WINSELECT: windows.winselect(number(s.op1)); break;
    case OP_WINCLOSE: windows.winclose(number(s.op1)); break;
    case OP_WINLOCATE: windows.winlocate(number(s.op1), number(s.op2)); break;
    default: return false;
    }
    return true;
}

bool executor::file_statement(const stmt& s) {
    switch (s.opcode) {
    case OP_WRITEVAL:
        if (!files_.writeval(text(s.op1), named(s.op2))) kb_.fail("Can't open file", s.line);
        break;
    case OP_FDISPLAY: files_.fdisplay(text(s.op1), expanded(s.op2)); break;
    case OP_READLINE: files_.readline(text(s.op1), text(s.op2)); break;
    case OP_WRITEFACTS: files_.writefacts(text(s.op1)); break;
    case OP_READFACTS: files_.readfacts(text(s.op1)); break;
    case OP_REPORT: files_.open_report(text(s.op1)); break;
    case OP_HELPTOPIC:
        if (const valnode* const topic = first_value(named(s.op2))) {
            show_help_topic(opener_, text(s.op1), topic->text(), host_.windows);
        }
        break;
    default: return false;
    }
    return true;
}

bool executor::program_statement(const stmt& s) {
    program_statements& programs = host_.programs;
    switch (s.opcode) {
    case OP_RUNEXE:
    case OP_RUNCOM: programs.runprogram(text(s.op1), expanded(s.op2)); break;
    case OP_RUNDOS: programs.rundos(text(s.op1)); break;
    case OP_RUNSHEET: programs.runsheet(text(s.op1), text(s.op2)); break;
    case OP_WORKSHEET: programs.worksheet(text(s.op1)); break;
    case OP_CLRON: programs.clear_around_programs(true); break;
    case OP_CLROFF: programs.clear_around_programs(false); break;
    case OP_CHAINKB: programs.chainkb(text(s.op1)); break;
    default: return false;
    }
    return true;
}

bool executor::data_statement(const stmt& s) {
    database_statements& databases = host_.databases;
    // A lambda, so that the four operands are resolved as a worksheet range only for the two
    // statements that call it.
    const auto range = [&] {
        return worksheet_operands{text(s.op1), text(s.op2), text(s.op3), text(s.op4)};
    };
    switch (s.opcode) {
    case OP_DBGET: databases.dbget(text(s.op2), text(s.op3), s.cond); break;
    case OP_DBCHOICES: {
        // The name is resolved once and kept, so dbclose gets the same file as dbchoices even if
        // the choices change the variable that named it.
        const std::string file = text(s.op2);
        databases.dbchoices(text(s.op1), file, text(s.op3), s.cond);
        databases.dbclose(file);
        break;
    }
    case OP_DBCLOSE: databases.dbclose(text(s.op1)); break;
    case OP_DBREWRITE: databases.dbrewrite(text(s.op1)); break;
    case OP_DBAPPEND: databases.dbappend(text(s.op1)); break;
    case OP_DBINDEX: databases.dbindex(text(s.op1), text(s.op2)); break;
    case OP_WKSREAD: host_.worksheets.wksread(range()); break;
    case OP_WKSWRITE: host_.worksheets.wkswrite(range()); break;
    case OP_WFORMAT: host_.worksheets.wformat(text(s.op1), number(s.op2)); break;
    default: return false;
    }
    return true;
}

void executor::graphics_statement(const stmt& s) {
    if (s.opcode == OP_GDISPLAY) {
        // The operand goes to expandtext as it stands, whereas `expanded` would resolve it first.
        host_.graphics.gouttext(kb_.expandtext(s.op1));
    } else {
        // All four operands are read as numbers, whatever the opcode.
        host_.graphics.gstmt(s.opcode, number(s.op1), number(s.op2), number(s.op3), number(s.op4));
    }
}

void executor::forget(word operand) {
    // An indirect operand is judged by the text it resolves to, so a variable that holds the word
    // for all clears everything, as the word itself does. That word wins over a variable of the
    // same name.
    const bool everything = operand.is_indirect() ? kb_.msgtab.is(text(operand), msg::all_word)
                                                  : kb_.msgtab.is(operand, msg::all_word);
    if (everything) {
        kb_.variables.clearallvals();
    } else if (variable* const forgotten = named(operand)) {
        if (!forgotten->objects.empty()) host_.objects.eraseobjs(*forgotten);
        forgotten->freevals();
    }
}

void executor::popval(word source, word target) {
    variable* const holder = named(source);
    // An empty source leaves the target as it was, and doesn't create it.
    if (!first_value(holder)) return;
    // By its text, since WHENEVER rules can change the list while the value is being stored.
    const valnode popped = holder->values.front();
    engine_.assignval(kb_.variables.findormakevar_at(target), popped.text(), popped.cf);
    // `holder` is used again after the target may have been created and a value stored, so
    // variables must keep their addresses in the store.
    holder->values.remove(popped.text());
}

void executor::numformat(word operand, std::string_view layout) {
    variable* const holder = named(operand);
    const valnode* const first = first_value(holder);
    if (!first) return;
    // A layout of "8.2" gives the pattern "%8.2f", so 3.14159 becomes 3.14, padded to eight
    // characters. Other characters in a layout, such as a second percent sign, would change the
    // pattern's meaning, so such a layout is dropped and plain "%f" is used.
    const std::string pattern = base::format("%%%sf", is_width_and_precision(layout) ? layout : "");
    engine_.assignval(*holder, base::format(pattern, first->value.number()), first->cf);
}

/// The reader has checked only the operands that are written as numbers.
void executor::windef(const stmt& s) {
    const window_definition wanted{.number = number(s.op1),
                                   .row = number(s.op2),
                                   .column = number(s.op3),
                                   .height = number(s.op4),
                                   .width = number(s.op5),
                                   .colour = number(s.op6)};
    if (!wanted.fits_screen()) {
        // The sums are made in 64 bits because `number` can return the largest int, and adding a
        // height to that would overflow.
        kb_.fail(base::format("%s %d would take rows %d to %d and columns %d to %d.\r%s",
                              kb_.msgtab[msg::windef_word], wanted.number, wanted.row,
                              std::int64_t{wanted.row} + wanted.height, wanted.column,
                              std::int64_t{wanted.column} + wanted.width,
                              kb_.msgtab[msg::window_box_bad]),
                 s.line);
    }
    host_.windows.windef(wanted);
}

void executor::threshold(const stmt& s) {
    const int least = number(s.op1);
    // At 0 every group passes in evalcond, as group_best starts there; 100 is refused.
    if (least < 0 || least > highest_threshold) kb_.fail(kb_.msgtab[msg::threshold_bad], s.line);
    kb_.options.truthmin = least;
}

void executor::assign_number(word target, std::size_t number) {
    engine_.assignval(kb_.variables.findormakevar_at(target), std::to_string(number));
}

void executor::assign_character(word target, char code) {
    // Code 0 gives a string of length 0, and the target is still assigned.
    engine_.assignval(kb_.variables.findormakevar_at(target), std::string(code ? 1 : 0, code));
}

// Numbers beyond the range of int stop at its limits instead of wrapping, so checks such as the
// one in threshold still see them as out of range.
int executor::number(word operand) {
    return base::saturate<int>(base::read_integer(text(operand)));
}

}  // namespace kelvora::engine
