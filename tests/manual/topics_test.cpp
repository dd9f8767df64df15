/*
 * Holds the shipped help chapters against two other files: the reference must equal the Markdown
 * made from them, and the words on fixed lines of the message file must be names of topics.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "klvhelp/packer/markdown.h"
#include "shipped_help.h"

namespace kelvora::klvhelp {
namespace {

TEST(ShippedHelp, TheReferenceIsCurrent) {
    EXPECT_TRUE(test::read_file(test::source_path("docs/reference.md")) ==
                to_markdown(shipped_manual()))
        << "Build the target `reference`.";
}

TEST(ShippedHelp, EveryMenuAndKeywordOfTheMessageFileHasItsTopic) {
    std::set<std::string> names;
    for (const chapter& part : shipped_manual()) {
        for (const topic& each : part.topics) names.insert(each.Name);
    }
    const std::string messages = test::read_file(test::source_path("assets/klv.msg"));
    const std::vector<std::string_view> lines = base::split_lines(messages);
    // Lines count from 1 and both ends belong to a range, so {327, 327} is one line. The numbers
    // must move along when lines are added above them in the message file.
    const std::pair<int, int> line_ranges[] = {{138, 143}, {243, 252}, {287, 305}, {308, 314},
                                               {317, 325}, {327, 327}, {330, 332}};
    for (const auto& [first, last] : line_ranges) {
        for (int number = first; number <= last; ++number) {
            const std::string_view word = lines.at(number - 1);
            EXPECT_TRUE(names.contains(NormalizeName(word))) << word;
        }
    }
}

}  // namespace
}  // namespace kelvora::klvhelp
