/*
 * Packs small topic sources on an in-memory machine and checks what comes out. The ending of the
 * output name chooses between a help file, which is read back through help_file, and Markdown. A
 * source that breaks a rule must end with exit code 1, a complaint and no output file.
 */
#include "klvhelp/packer/packer.h"

#include <gmock/gmock.h>

#include <random>

#include "help_fixture.h"
#include "klvhelp/help_file.h"
#include "platform/memory/memory_machine.h"

namespace kelvora::klvhelp {
namespace {

using testing::ElementsAre;

constexpr std::string_view fruit = R"(# Fruit

= STONE FRUIT
| APPLES, STONE

Plums * 2 <are> nice.

    one

      two

Last words.

= APPLES
= STONE
)";

std::string incompressible_lines(int count) {
    std::minstd_rand random;
    std::string text;
    // Each line is 69 characters and a line end, so 90 lines make 6300 bytes, below the limit on
    // text. Drawn evenly from 70 characters, each needs over six bits, which takes the compressed
    // size past 4000.
    for (int i = 1; i <= count * 70; ++i)
        text += i % 70 ? static_cast<char>('0' + random() % 70) : '\n';
    return text;
}

TEST(Packer, MakesAHelpFileThatTheViewerReads) {
    platform::memory_machine pc;
    pc.files.put("fruit.txt", fruit);
    ASSERT_EQ(pc.run("helppack", run_packer, {"out.chp", "fruit.txt"}), 0) << pc.err.str();

    help_file file(pc.files.open("out.chp", platform::open_mode::read));
    // The index is sorted, though STONE FRUIT comes first in the source. STONE must stand before
    // it, because FindTopic takes the first name that begins with the key.
    EXPECT_EQ(file.FindTopic("APPLES"), 0);
    EXPECT_EQ(NormalizeName(file.name(file.FindTopic("STONE").value())), "STONE");
    const topic loaded = file.LoadTopic(2);
    EXPECT_THAT(loaded.related, ElementsAre("APPLES", "STONE"));
    EXPECT_THAT(loaded.lines, ElementsAre("Plums * 2 <are> nice.", "", "    one", "", "      two",
                                          "", "Last words."));
}

TEST(Packer, MakesMarkdownOfTheSameText) {
    platform::memory_machine pc;
    pc.files.put("fruit.txt", fruit);
    ASSERT_EQ(pc.run("helppack", run_packer, {"out.md", "fruit.txt"}), 0) << pc.err.str();
    EXPECT_THAT(pc.files.get("out.md").value(), testing::HasSubstr(R"(
- **Fruit:**
  [STONE FRUIT](#stone-fruit),
  [APPLES](#apples),
  [STONE](#stone)

## Fruit

### STONE FRUIT

Plums \* 2 \<are\> nice.

```text
one

  two
```

Last words.

Related: [APPLES](#apples), [STONE](#stone)
)"));
}

TEST(Packer, RefusesWhatTheViewerCouldNotShow) {
    // A related name must match in full: AB is refused although FindTopic would take ABC for it,
    // and the complaint gives the line of the topic, not that of the bar. The 70-column rows pass
    // 6999 bytes with 100 lines, so the limit of 199 lines is not what stops them.
    const std::pair<std::string, std::string> cases[] = {
        {"", "there are no topics"},
        {"stray\n= A\n", "in.txt:1: the text belongs to no topic"},
        {"= lower\n", "in.txt:1: a name has 1 to 26 characters, in capitals"},
        {"= " + std::string(27, 'A'), "in.txt:1: a name has 1 to 26"},
        {"= A\n= A\n", "in.txt:2: there is already a topic A"},
        {"= ABC\n| AB\n", "in.txt:1: there is no topic AB"},
        {"= A\n" + std::string(76, 'x'), "in.txt:2: the line is over 75 characters"},
        {"= A\ncafé\n", "in.txt:2: only printable ASCII"},
        {"= A\n" + numbered("| A\n", 14), "14 related topics, where the limit is 13"},
        {"= A\n" + numbered("%d\n", 200), "200 lines, where the limit is 199"},
        {"= A\n" + numbered("%70d\n", 100), "bytes of text, where the limit is 6999"},
        {"= A\n" + incompressible_lines(90), "bytes when compressed, where the limit is 4000"},
        {numbered("= T%d\n", 151), "151 topics, where the limit is 150"},
    };
    for (const auto& [text, complaint] : cases) {
        platform::memory_machine pc;
        pc.files.put("in.txt", text);
        EXPECT_EQ(pc.run("helppack", run_packer, {"out.chp", "in.txt"}), 1);
        EXPECT_THAT(pc.err.str(), testing::HasSubstr(complaint));
        EXPECT_FALSE(pc.files.get("out.chp")) << complaint;
    }
}

}  // namespace
}  // namespace kelvora::klvhelp
