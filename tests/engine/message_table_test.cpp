/*
 * Checks how numbered messages are read from a text file and how the rule language takes its words
 * from them. The early tests build a message_table from a string, or put files into a
 * memory_file_system for loadmsgs to find. The later ones give a headless_engine a message file
 * whose capitalised words begin with z, so that a keyword fixed in the engine itself would fail to
 * match.
 */
#include "base/text.h"
#include "scenario.h"

namespace kelvora::test {
namespace {

using engine::message_table;
using engine::msg;

TEST(MessageTable, DecodesBreaksAndPadding) {
    // Three lines and 137 empty ones give the first a!b number 141 and the second 142, where the
    // exclamation mark becomes a blank. A closing * turns into a carriage return and a closing $
    // into a line feed, but the two-character line a* stays as it is.
    const message_table table("one*\ntwo$\na*\n" + std::string(137, '\n') + "a!b\na!b\n");
    EXPECT_EQ(table[msg{1}], "one\r");
    EXPECT_EQ(table[msg{2}], "two\n");
    EXPECT_EQ(table[msg{3}], "a*");
    EXPECT_EQ(table[msg{141}], "a!b");
    EXPECT_EQ(table[msg{142}], "a b");
    EXPECT_EQ(table[msg::tan_word], "");
}

TEST(MessageTable, ALineOfEightyCharactersCountsAsTwo) {
    // The line of 79 characters takes one number and the line of 80 takes two: message 2 is its
    // text, message 3 is empty and c moves on to 4.
    const message_table table(std::string(79, 'a') + '\n' + std::string(80, 'b') + "\nc");
    EXPECT_EQ(table[msg{2}], std::string(80, 'b'));
    EXPECT_EQ(table[msg{3}], "");
    EXPECT_EQ(table[msg{4}], "c");
}

/// The shipped file with another first line, with `ending` after each line, and cut after `count`.
std::string message_file(std::string_view first, std::string_view ending = "\n",
                         std::size_t count = 360) {
    std::vector<std::string_view> lines = base::split_lines(shipped_message_file());
    lines.front() = first;
    lines.resize(count);
    std::string text;
    for (const std::string_view line : lines) text.append(line).append(ending);
    return text;
}

TEST(MessageTable, ComesFromTheCurrentDirectoryOrElseTheInstallation) {
    platform::memory_file_system files;
    EXPECT_THROW(engine::loadmsgs(files), base::fatal_error);

    files.put("/kelvora/klv.msg", message_file("installed"));
    files.make_read_only("/kelvora/klv.msg");
    EXPECT_EQ(engine::loadmsgs(files)[msg{1}], "installed");

    // The local file wins although its name is in capitals, and neither the byte-order mark nor
    // the CR of each line end may get into a message.
    files.put("KLV.MSG", std::string(base::byte_order_mark) + message_file("local*", "\r\n"));
    EXPECT_EQ(engine::loadmsgs(files)[msg{1}], "local\r");
    EXPECT_EQ(engine::loadmsgs(files)[msg::tan_word], "TAN");
}

TEST(MessageTable, FromAFileThatLacksLinesIsRefusedByItsName) {
    for (const std::string name : {"/kelvora/klv.msg", "klv.msg"}) {
        platform::memory_file_system files;
        // In the second round this complete installed file lies beside the short local one, and
        // loading must still fail instead of falling back to it.
        files.put("/kelvora/klv.msg", shipped_message_file());
        files.put(name, message_file("short", "\n", 359));
        try {
            engine::loadmsgs(files);
            ADD_FAILURE() << name;
        } catch (const base::fatal_error& error) {
            EXPECT_EQ(error.where().file, name);
            EXPECT_STREQ(error.what(),
                         "this message file is unusable: it has 359 lines, and klv needs all 360");
        }
    }
}

TEST(ShippedMessageFile, HasEveryLineInItsPlace) {
    const auto lines = base::split_lines(shipped_message_file());
    ASSERT_EQ(lines.size(), 360U);
    // A line of 80 characters would take two numbers and shift the messages after it.
    for (const std::string_view line : lines) EXPECT_LT(line.size(), 80U) << line;
    // A shorter help line would leave the tail of the one shown before it.
    for (msg help = msg::menu1_first + 1; help < msg::escape_label; help = help + 2) {
        EXPECT_EQ(message(help).size(), 45U) << message(help);
    }
}

/// The shipped file with "z" before each line that is one word in capitals, and so before each
/// keyword.
const std::string& translated_message_file() {
    static const std::string translated = [] {
        std::string text;
        for (const std::string_view line : base::split_lines(shipped_message_file())) {
            if (std::ranges::all_of(line, base::is_upper)) text += 'z';
            text.append(line) += '\n';
        }
        return text;
    }();
    return translated;
}

TEST(RuleLanguage, TakesItsWordsFromTheMessageFile) {
    // Words without the z are plain names here. Rule a gives 4 CF 80, since find is rule and else
    // has no value. Rule b compares find with the ordinary word unknown, fails, and adds the value
    // and, which is listed first because it is newer.
    headless_engine klv({.message_file = translated_message_file()});
    klv.answers = {{"find", {"rule"}}};
    klv.run(R"(
        zMULTIVALUED: then;  zASKALL;  zBGCOLOR = 1;  zCHOICES find: rule;  zASK find: "?";
        zACTIONS old = 1  zFORGET zALL  zFIND then  zDBGET zANY, f, g  zWKSREAD v, a1, w;
        zRULE a zIF find = other zOR find = rule zAND else = zUNKNOWN
            zTHEN then = (zSQRT(16)) zCF 80 zEXPLAIN "why";
        zRULE b zIF find = unknown zTHEN then = no zELSE then = and;)");

    EXPECT_EQ(klv.facts(), "find = rule; then = and, 4 CF 80");
    EXPECT_EQ(joined(klv.host.calls), "dbget(f.dbf,g,) wksread(v,a1,a1,w.wks)");
    EXPECT_THROW(klv.load("ACTIONS FIND x;"), engine::syntax_error);
}

TEST(RuleLanguage, ReadsEveryStatementAndOptionByItsWordInTheMessageFile) {
    headless_engine klv({.message_file = translated_message_file()});
    klv.load(R"(zAUTORUN; zRUNTIMEMODE; zNOCONFIRM;
        zACTIONS zDBINDEX i, k  zDBGET zANY, f, g  zDBREWRITE f  zDBAPPEND f  zDBCHOICES v, zANY, f, g
        zFIND x  zCHAINKB n  zWRITEVAL f, v  zREADLINE f, v  zREADFACTS f  zWRITEFACTS f
        zRUNEXE p, "a"  zRUNCOM p, "a"  zRUNDOS b  zDISPLAY "d"  zPRINT "p"  zWKSREAD v, a1, w
        zWKSWRITE v, a1, w  zFORGET v  zCLEARCHOICES v  zSORTVALS v  zLOOPKNOWN v  zEND
        zDBCLOSE f  zTEXTCOLOR = 1  zNUMFORMAT v, 8.2  zCLEARWIN  zFORMFEED  zECHOON  zECHOOFF
        zRUNSHEET d, a  zTHRESHOLD = 20  zPOPVAL v, w  zHELPTOPIC h, v  zWINDEF 1, 2, 2, 5, 20, 1
        zWINSELECT 1  zWINCLOSE 1  zWINLOCATE 1, 1;)");

    // The rule base is loaded but not run, so no program starts. The statements under ACTIONS are
    // the conclusions of the first rule, and a word tied to the wrong statement changes the number
    // at its place.
    std::vector<int> opcodes;
    for (const engine::stmt& each : klv.kb.rules().front().conclist) opcodes.push_back(each.opcode);
    EXPECT_THAT(opcodes, testing::ElementsAre(0, 10, 1, 19, 14, 16, 11, 5, 12, 13, 31, 30, 3, 32,
                                              33, 6, 22, 9, 20, 7, 21, 17, 4, 15, 18, 23, 36, 24,
                                              26, 37, 38, 25, 28, 29, 39, 41, 42, 43, 44));
    const engine::run_options& options = klv.kb.options;
    EXPECT_EQ(std::tuple(options.autorun, options.runtimemode, options.confirmans),
              std::tuple(true, true, false));
}

}  // namespace
}  // namespace kelvora::test
