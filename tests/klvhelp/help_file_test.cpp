/*
 * Checks how help_file reads the index and topics of help files built by hand. The fixture keeps
 * the bytes as an in-memory file, and load wraps one text as topic 0 and returns it decoded. The
 * expectations pin down name matching, number fields and the sizes at which lines and lists are
 * cut.
 */
#include "klvhelp/help_file.h"

#include <gmock/gmock.h>

#include "help_fixture.h"
#include "platform/memory/memory_file_system.h"

namespace kelvora::klvhelp {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class HelpFile : public testing::Test {
protected:
    help_file open(const std::string& bytes) {
        files_.put("test.chp", bytes);
        return help_file(files_.open("test.chp", platform::open_mode::read));
    }
    topic load(const std::string& text) {
        return open(file_of({raw_topic{"A", text}})).LoadTopic(0);
    }

private:
    platform::memory_file_system files_;
};

TEST_F(HelpFile, FindsTheFirstTopicThatBeginsWithTheKey) {
    const help_file file = open(file_of({{"FOR", ""}, {"FORGET", ""}, {"FORM FEED", ""}}));
    EXPECT_EQ(file.name(0), "FOR" + std::string(23, ' '));
    // The first match in index order wins, so FO gives FOR while FORG passes over it. Case counts,
    // so a typed key goes through NormalizeName first.
    EXPECT_EQ(file.FindTopic("FO"), 0);
    EXPECT_EQ(file.FindTopic("FORG"), 1);
    EXPECT_EQ(file.FindTopic(NormalizeName("form   feed  ")), 2);
    EXPECT_EQ(file.FindTopic("for"), std::nullopt);
}

TEST_F(HelpFile, ReadsIndexNumbersByTheirOwnRules) {
    const std::string stream = compress("heading\r\ntext\r\n");
    // The data holds one stream at offset 0, so a 12 followed by blanks must count as 0, and 65536
    // plus the size must wrap to the size.
    const std::string index = base::format("%-26s12     %7d\r\n", "BLANKS AFTER", stream.size()) +
                              index_line("ONLY 16 BITS", 0, 65536 + stream.size());
    help_file file = open(file_of(index, stream));
    EXPECT_THAT(file.LoadTopic(0).lines, ElementsAre("text"));
    EXPECT_THAT(file.LoadTopic(1).lines, ElementsAre("text"));
}

TEST_F(HelpFile, ALongIndexLineGoesOnAsTheNextAfter81Bytes) {
    const help_file file = open(file_of(std::string(81, 'A') + "REST\r\n\x1A"));
    ASSERT_EQ(file.TopicCount(), 2);
    EXPECT_EQ(NormalizeName(file.name(1)), "REST");
}

TEST_F(HelpFile, TextLinesHaveTheirTabsExpandedAndAreCut) {
    EXPECT_THAT(
        load("a\tb\r\n\r\n12345678\tc\r\n" + std::string(90, 'x') + "\r\nno line end").lines,
        ElementsAre("a       b", "", "12345678        c", std::string(75, 'x')));
    EXPECT_THAT(load(numbered("%d\r\n", 210)).lines, SizeIs(199));
}

TEST_F(HelpFile, RelatedNamesBeyondThirteenAreText) {
    // The name of N's and R1 to R12 fill the thirteen places, so R13 stays in the text with its
    // bar.
    const topic loaded = load("|" + std::string(30, 'N') + "\r\n" + numbered("|R%d\r\n", 13));
    ASSERT_THAT(loaded.related, SizeIs(13));
    EXPECT_EQ(loaded.related.front(), std::string(26, 'N'));
    EXPECT_THAT(loaded.lines, ElementsAre("|R13"));
}

}  // namespace
}  // namespace kelvora::klvhelp
