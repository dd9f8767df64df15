/*
 * Compares the exact bytes sent to a simulated printer with the expected page layout, and checks
 * stopping, retrying and printing the screen. Jobs start from the F10 form, whose settings carry
 * over to the next job. Line feeds are what to count here: a page must come to its full number of
 * them, or the pages after it would start in the wrong place.
 */
#include "editor_fixture.h"

namespace kelvora::klve {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string feeds(int count) {
    return repeat("\r\n", count);
}

/// Margins of 2, an offset of 1, and pages of 6 lines and 5 columns.
std::string small_pages(char continuous, char numbered) {
    // Two Tabs in a row pass over the third field, which keeps the value it had.
    return base::format("<F10>2<Tab>2<Tab><Tab>1<Tab>6<Tab>%c<Tab>5<Tab>%c<End>", continuous,
                        numbered);
}

TEST(Printing, LaysOutPages) {
    const std::string blank = feeds(2);
    // A numbered small page adds up to six feeds: two on top, one after each of its two text
    // lines, one blank line and one after the number. For styles the line is sent again after a
    // bare return, first with underscores and then with the letters to be struck twice; \x82 asks
    // for both, so the a appears in both passes.
    const edit_case cases[] = {
        {"the settings at the start", "a", "<F10><End>",
         feeds(6) + "          a\r" + feeds(55) + repeat(" ", 42) + "1" + feeds(5)},
        {"numbered pages", "a\nb\ac", small_pages('y', 'y'),
         blank + " a\r\r\n b\r\r\n\r\n   1\r\n" + blank + " c\r\r\n\r\n\r\n   2\r\n"},
        {"overprinting, but no markers",
         "a\x82 b\x80"
         "c\x81\n",
         "<Ctrl-F3><Ctrl-F4>" + small_pages('y', 'n'), blank + " a bc\r _ _\r a  c\r" + feeds(4)},
        {"commands", "\xAFPA\n\xAFpage\na\n\xAFpa 3\n", small_pages('y', 'n'),
         feeds(6) + blank + " a\r" + feeds(4)},
        {"Esc between sheets", "a\nb\nc\nd\ne\n", small_pages('n', 'n') + " <Esc>",
         blank + " a\r\r\n b\r" + feeds(5) + " c\r\r\n d\r" + feeds(3)},
        {"settings last, but not after Esc", "a\n",
         small_pages('y', 'n') + "<F10>9<Tab><Esc><F10><End>",
         blank + " a\r" + feeds(4) + "\r" + blank + " a\r" + feeds(4)},
    };
    for (const edit_case& c : cases) {
        editor pc(c.file);
        pc.edit(c.keys);
        // A job begins with a return of its own, which is why the row with two jobs has another
        // one in its middle.
        EXPECT_EQ(pc.printed(), "\r" + c.expected) << c.what;
    }
}

TEST(Printing, StopsOnRequestAndFeedsThePageOut) {
    editor pc(numbered_lines(40));
    // The key arrives after more than 100 bytes, in the middle of the first page.
    pc.user.type("<F10><End>").until([&] { return pc.printed().size() > 100; }).type_ahead(" ");
    pc.user.on_wait([&] { EXPECT_THAT(pc.row(1), HasSubstr("Printing")); });
    pc.edit("y");
    EXPECT_THAT(pc.printed(), testing::Not(HasSubstr("line 40")));
    // 66 feeds make one whole page with the starting settings, so the sheet was fed out to its end
    // although the text stopped early.
    EXPECT_EQ(std::ranges::count(pc.printed(), '\n'), 66);
}

TEST(Printing, WaitsForAPrinterThatIsNotReady) {
    editor pc("a\n");
    pc.files.fault = [](auto, const std::string& name) {
        return name.ends_with(".prn") ? std::optional(platform::dos_error::not_ready)
                                      : std::nullopt;
    };
    // F2 leaves its own message waiting. The printer's message covers it, and one Esc is enough to
    // bring it back even after two PrtSc.
    pc.user.type("<F2><PrtSc><PrtSc>").on_wait([&] {
        EXPECT_THAT(pc.message(), StartsWith("The printer is not ready."));
    });
    pc.user.type("<Esc>").on_wait([&] { EXPECT_THAT(pc.message(), StartsWith("Document mode")); });
    // The c cancels the first job, and the r retries the second while the printer still fails, so
    // the question comes up again before the callback mends the printer.
    pc.user.type("<Esc><F10><End>c<F10><End>r").on_wait([&] {
        EXPECT_THAT(pc.message(), StartsWith("Your printer is not ready."));
        pc.files.fault = nullptr;
    });
    pc.edit("r");
    // The failed attempts must leave no part of the text behind, so the letter is printed once.
    EXPECT_EQ(std::ranges::count(pc.printed(), 'a'), 1);
}

TEST(PrintScreen, SendsThePrintableCharacters) {
    editor pc(
        "\x83"
        "a b\n");
    // The first character of the row has no printable form and goes out as a blank, while the end
    // mark after the b is left off.
    pc.edit("<PrtSc>");
    EXPECT_THAT(pc.printed(), StartsWith("\r\n" + repeat(" ", 48) + "Editing: Old File doc.txt" +
                                         feeds(3) + " a b" + feeds(19) + "+\r\nInsert On"));
}

}  // namespace
}  // namespace kelvora::klve
