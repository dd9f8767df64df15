/*
 * Holds the constant table that ties each statement keyword to its opcode, the form of its
 * operands and the extension for its file names. The statement reader indexes it together with the
 * message table, looks up the first word of a statement, and lets the row found steer the rest of
 * the reading. Some keywords are named by their entry in the message table, others are spelt out
 * here.
 */
#include "engine/reader/statement_syntax.h"

namespace kelvora::engine {
namespace {

using enum operand_form;

// A row that stops after the opcode takes no operands. The form also settles which fields are
// filled, so it must suit the code that runs the opcode: DISPLAY finds its text in op2, GDISPLAY
// in op1. For DBGET the reader takes conditions, then a file name with ".dbf" appended into op2,
// then a word into op3. OP_ASSIGN and OP_WKSREAD have no row, since the reader sets them itself.
constexpr statement_syntax statements[] = {
    {msg::dbindex_word, OP_DBINDEX, file_and_word, ".ndx"},
    {msg::dbget_word, OP_DBGET, record_query, ".dbf"},
    {msg::dbrewrite_word, OP_DBREWRITE, file, ".dbf"},
    {msg::dbappend_word, OP_DBAPPEND, file, ".dbf"},
    {msg::dbchoices_word, OP_DBCHOICES, choices_query, ".dbf"},
    {msg::find_word, OP_FIND, one_word},
    {msg::chainkb_word, OP_CHAINKB, file, ".kbs"},
    {msg::writeval_word, OP_WRITEVAL, file_and_word},
    {msg::readline_word, OP_READLINE, file_and_word},
    {msg::readfacts_word, OP_READFACTS, file},
    {msg::writefacts_word, OP_WRITEFACTS, file},
    {msg::runexe_word, OP_RUNEXE, file_and_text, ".exe"},
    {msg::runcom_word, OP_RUNCOM, file_and_text, ".com"},
    {msg::rundos_word, OP_RUNDOS, file, ".bat"},
    {msg::display_word, OP_DISPLAY, text},
    {msg::print_word, OP_PRINT, text},
    // Of these two, the one that equals msg::wksread_word reads.
    {msg::first_worksheet_word, OP_WKSWRITE, worksheet_range, ".wks"},
    {msg::second_worksheet_word, OP_WKSWRITE, worksheet_range, ".wks"},
    {msg::forget_word, OP_FORGET, one_word},
    {msg::clearchoices_word, OP_CLEARCHOICES, one_word},
    {msg::end_word, OP_END},
    {msg::sortvals_word, OP_SORTVALS, one_word},
    {msg::loopknown_word, OP_LOOPKNOWN, one_word},
    {"whiletrue", OP_WHILETRUE, conditions},
    {"for", OP_FOR, counter},
    {"count", OP_COUNT, two_words},
    {"length", OP_LENGTH, two_words},
    {"chr", OP_CHR, two_words},
    {msg::dbclose_word, OP_DBCLOSE, file, ".dbf"},
    {msg::textcolor_word, OP_COLOR, setting},
    {msg::numformat_word, OP_NUMFORMAT, two_words},
    {msg::clearwin_word, OP_CLEARWIN},
    {msg::formfeed_word, OP_FORMFEED},
    {msg::echoon_word, OP_ECHOON},
    {msg::echooff_word, OP_ECHOOFF},
    {msg::runsheet_word, OP_RUNSHEET, two_files},
    {msg::threshold_word, OP_THRESHOLD, setting},
    {msg::popval_word, OP_POPVAL, two_words},
    {msg::helptopic_word, OP_HELPTOPIC, file_and_word},
    {msg::windef_word, OP_WINDEF, window},
    {msg::winselect_word, OP_WINSELECT, one_word},
    {msg::winclose_word, OP_WINCLOSE, one_word},
    {msg::winlocate_word, OP_WINLOCATE, two_words},
    {"clron", OP_CLRON},
    {"clroff", OP_CLROFF},
    {"wformat", OP_WFORMAT, two_words},
    {"worksheet", OP_WORKSHEET, one_word},
    {"report", OP_REPORT, file},
    {"gmode", OP_GMODE, one_word},
    {"gcolor", OP_GCOLOR, one_word},
    {"gbcolor", OP_GBCOLOR, one_word},
    {"getch", OP_GETCH, one_word},
    {"tmode", OP_TMODE},
    {"getmouse", OP_GETMOUSE},
    {"rectangle", OP_RECTANGLE, four_words},
    {"ellipse", OP_ELLIPSE, four_words},
    {"fill", OP_FILL, three_words},
    {"lineto", OP_LINETO, two_words},
    {"moveto", OP_MOVETO, two_words},
    {"pset", OP_PSET, two_words},
    {"gdisplay", OP_GDISPLAY, graphics_text},
    {"glocate", OP_GLOCATE, two_words},
    {"mouseon", OP_MOUSEON},
    {"mouseoff", OP_MOUSEOFF},
    {"gcls", OP_GCLS},
    {"fdisplay", OP_FDISPLAY, file_and_text},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so rows may be pointed to
// without being copied.
std::span<const statement_syntax> statement_table() {
    return statements;
}

}  // namespace kelvora::engine
