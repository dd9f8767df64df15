#include "base/text.h"
#include "scenario.h"

namespace kelvora::test {
namespace {

using engine::message_table;
using engine::msg;

TEST(MessageTable, DecodesBreaksAndPadding) {
    const message_table table("one*\ntwo$\na*\n" + std::string(137, '\n') + "a!b\na!b\n");
    EXPECT_EQ(table[msg{1}], "one\r");
    EXPECT_EQ(table[msg{2}], "two\n");
    EXPECT_EQ(table[msg{3}], "a*");
    EXPECT_EQ(table[msg{141}], "a!b");
    EXPECT_EQ(table[msg{142}], "a b");
    EXPECT_EQ(table[msg::tan_word], "");
}

TEST(MessageTable, ALineOfEightyCharactersCountsAsTwo) {
    const message_table table(std::string(79, 'a') + '\n' + std::string(80, 'b') + "\nc");
    EXPECT_EQ(table[msg{2}], std::string(80, 'b'));
    EXPECT_EQ(table[msg{3}], "");
    EXPECT_EQ(table[msg{4}], "c");
}

TEST(MessageTable, ComesFromTheCurrentDirectoryOrElseTheInstallation) {
    platform::memory_file_system files;
    EXPECT_THROW(engine::loadmsgs(files), base::fatal_error);

    files.put("/kelvora/klv.msg", "installed\n");
    files.make_read_only("/kelvora/klv.msg");
    EXPECT_EQ(engine::loadmsgs(files)[msg{1}], "installed");

    files.put("KLV.MSG", "local*\r\n");
    EXPECT_EQ(engine::loadmsgs(files)[msg{1}], "local\r");
}

TEST(ShippedMessageFile, HasEveryLineInItsPlace) {
    const auto lines = base::split_lines(shipped_message_file());
    ASSERT_EQ(lines.size(), 360U);
    for (const std::string_view line : lines) EXPECT_LT(line.size(), 80U) << line;
    // A shorter help line would leave the tail of the one shown before it.
    for (msg help = msg::menu1_first + 1; help < msg::escape_label; help = help + 2) {
        EXPECT_EQ(message(help).size(), 45U) << message(help);
    }
}

TEST(RuleLanguage, TakesItsWordsFromTheMessageFile) {
    // Puts "z" before each line that is one word in capitals, and so before each keyword.
    std::string translated;
    for (const std::string_view line : base::split_lines(shipped_message_file())) {
        if (std::ranges::all_of(line, base::is_upper)) translated += 'z';
        translated.append(line) += '\n';
    }
    headless_engine klv({.message_file = translated});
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

}  // namespace
}  // namespace kelvora::test
