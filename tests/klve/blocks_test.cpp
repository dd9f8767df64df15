/*
 * Plays keystrokes into an editor running on a PC held in memory, then checks what block commands
 * and file insertion leave behind: the saved file, the message row, the colours of cells or the
 * count of beeps. Many table rows share one short text and one key sequence that marks its second
 * word, and add just the keys under study. expect_saved appends the saving keys itself, while
 * expect_error lets the keys run out and reads the message still on the screen. The insertion
 * cases queue keys and callbacks first, and the editor starts only when edit is called.
 */
#include "editor_fixture.h"
#include "klve/prompts.h"

namespace kelvora::klve {
namespace {

const std::string words = "one two three\nfour\n";
// Ctrl-F goes to the t of "two". While marking, a typed letter carries the mark to its next
// occurrence, so o reaches the end of the word and Ctrl-F4 closes the block there. Both ends
// belong to the block, columns 4 to 6, and the cursor stays on the o, inside it.
const std::string mark_two = "<Ctrl-F><Ctrl-F3>o<Ctrl-F4>";

TEST(Blocks, AreCopiedMovedDeletedAndRestyled) {
    // Text typed just after the block stays out of it, but text typed at its first character joins
    // it: "[two]" loses "[two" and keeps "]". The largest block is 16 rows of 128 bytes without
    // the last return, 2047 bytes, because Left steps back from that return before the end is set.
    expect_saved({
        {"markers are not saved", words, mark_two, words},
        {"copy twice", words, mark_two + "<Home><Ctrl-F7><Down><Ctrl-F7>",
         "twoone two three\ntwofour\n"},
        {"copy into itself", words, mark_two + "<Ctrl-F7><Ctrl-F8>", "one  three\nfour\n"},
        {"move forward", words, mark_two + "<Down><Ctrl-F6>", "one  three\nfourtwo\n"},
        {"move back", words, mark_two + "<Home><Ctrl-F6>", "twoone  three\nfour\n"},
        {"delete and recall", words, mark_two + "<Ctrl-F8><Home><Ctrl-F10>",
         "twoone  three\nfour\n"},
        {"whole lines", words, "<Ctrl-F3><Enter><Ctrl-F4><Down><Down><Ctrl-F6>",
         "four\none two three\n"},
        {"new ends", words, mark_two + "<Home><Ctrl-F3><End><Left><Ctrl-F4><Ctrl-F8>", "\nfour\n"},
        {"typing at its edges", words, mark_two + "<Right>]<Ctrl-A>[<Ctrl-F8>",
         "one ] three\nfour\n"},
        {"deleting at its edges", words, mark_two + "<Del><Ctrl-A><Del><Ctrl-F8>",
         "one  three\nfour\n"},
        {"styles", "a\x80 b\xF0\n\x83s\nc\n", "<Ctrl-F3>c<Ctrl-F4><Ctrl-F9>c",
         "a\x82 b\x82\xF0\n\x83s\nc\x82\n"},
        {"no style",
         "a\x80"
         "b\x81\n",
         "<Ctrl-F3><Ctrl-F4><Ctrl-F9>N", "ab\x81\n"},
        {"over several screens", numbered_lines(60),
         "<Down><Ctrl-F3><PgDn><PgDn><PgDn><PgUp><End><Ctrl-F4><Ctrl-F8>",
         "line 1\n" + numbered_lines(60, 33)},
        {"to the far end of a paged text", numbered_lines(7000),
         "<Ctrl-F3><End><Ctrl-F4><Ctrl-PgDn><Ctrl-F6>", numbered_lines(7000, 2) + "line 1\n"},
        {"the largest", repeat(repeat("x", 127) + "\n", 16),
         "<Ctrl-F3><Ctrl-End><End><Left><Ctrl-F4><Ctrl-F8>", "\n"},
    });
}

TEST(Blocks, SayWhatIsWrong) {
    // Ctrl-End and End put the cursor on the last return, so the block takes in that return too.
    const std::string mark_screen = "<Ctrl-F3><Ctrl-End><End><Ctrl-F4>";
    // 16 times 128 is 2048 bytes, one more than the largest block that can be deleted.
    const std::string large = repeat(repeat("x", 127) + "\n", 16);
    // Deleting the last character of a block undefines it, so "emptied" gives the same message as
    // having marked nothing. A recall uses up the deleted text, which is why the second Ctrl-F10
    // finds none.
    expect_error({
        {"none", words, "<Ctrl-F7>", "No block defined."},
        {"cancelled", words, mark_two + "<Ctrl-F5><Ctrl-F6>", "No block defined."},
        {"given up", words, "<Ctrl-F3><Right><Esc><Ctrl-F9>", "No block defined."},
        {"emptied", words, mark_two + "<Ctrl-A><Ctrl-T><Ctrl-F8>", "No block defined."},
        {"no end to move", words, "<Ctrl-F4>", "No block exists."},
        {"free cell", words, "<End><Right><Ctrl-F3>", "Blocks must start on printing characters."},
        {"start", words, mark_two + "<Right><Ctrl-F3>", "You are past the end of the block."},
        {"end", words, mark_two + "<Home><Ctrl-F4>", "You are before the start of the block."},
        {"delete", words, mark_two + "<Right><Ctrl-F8>", "Cursor must be within block to delete."},
        {"move", words, mark_two + "<Ctrl-F6>", "You cannot move a block within itself."},
        {"recall twice", words, "<Ctrl-Y><Ctrl-F10><Ctrl-F10>", "There is no block to recall."},
        {"size", large, mark_screen + "<Ctrl-F8>", "Block is too large to copy, delete or move."},
        {"style", large, mark_screen + "<Ctrl-F9>b", "Block is too large for attribute change."},
        {"window", numbered_lines(5000), "<Ctrl-F3><Ctrl-F4><Ctrl-PgDn><Ctrl-F4><Ctrl-F7>",
         "Block cannot fit in memory."},
    });
}

TEST(Marking, ColoursUpToTheCursorAndNeverGoesBeforeTheStart) {
    // The cell before the start shows 0x27 and the cell after a finished end 0x47. Marked cells
    // show 0x70, or 0xF0 for the c, whose style byte makes it 0x0F when unmarked. In the row with
    // beeps, seven keys are refused, one beep for each, and the marking stays as it was.
    const struct {
        std::string keys;
        std::vector<int> attributes;
        int beeps = 0;
    } cases[] = {
        {"", {0x27, 0x70, 0x0F, 0x07}},
        {"<Right><Right><Left>", {0x27, 0x70, 0xF0, 0x07}},
        {"<Right><Ctrl-F4>", {0x27, 0x70, 0xF0, 0x47}},
        {"<Left><Home><Up><PgUp><Ctrl-PgDn>z<F7>", {0x27, 0x70, 0x0F, 0x07}, 7},
        {"<Right><Ctrl-F5>", {0x07, 0x07, 0x0F, 0x07}},
    };
    for (const auto& c : cases) {
        editor pc(
            "above\nabc\x81"
            "d\n");
        pc.edit("<Right><Ctrl-F3>" + c.keys, {"doc.txt", "2"});
        std::vector<int> shown;
        for (int col = 0; col < 4; ++col) shown.push_back(pc.attribute(0, col));
        EXPECT_EQ(shown, c.attributes) << c.keys;
        EXPECT_EQ(pc.user.bells, c.beeps) << c.keys;
    }
}

TEST(InsertingAFile, AsksUntilOneOpensAndConvertsIt) {
    editor pc("ab\n");
    // The tab must become eight blanks and the end mark must vanish, so that the b after the
    // insertion point directly follows the x.
    pc.files.put("other.txt", numbered_lines(500) + "\tx\x1A");
    pc.files.make_directory("folder");
    std::vector<std::string> messages;
    // The messages have to be copied while the editor waits, since the next Esc takes each one off
    // the screen.
    const auto note = [&] { messages.push_back(pc.message()); };
    pc.user.type("<Right><Alt-F4>NONE.TXT<Enter>").on_wait(note);
    pc.user.type("<Esc>folder<Enter>").on_wait(note);
    // The longest name leaves room for the rest of the message only if it is cut.
    const std::string missing = "folder/" + repeat("x", max_file_name_length - 11) + ".txt";
    // With "folder/" and ".txt" adding 11 characters, the name is exactly max_file_name_length
    // long. The message keeps only its last 36 characters, behind three dots.
    pc.user.type("<Esc>" + missing + "<Enter>").on_wait(note);
    pc.edit("<Esc>other.txt<Enter><Alt-F6>y");
    EXPECT_THAT(messages,
                testing::ElementsAre("The file \"NONE.TXT\" does not exist.  Press Esc. █",
                                     "Access denied  Press Esc. █",
                                     "The file \"..." + missing.substr(missing.size() - 36) +
                                         "\" does not exist.  Press Esc. █"));
    EXPECT_EQ(pc.file(), saved_form("a" + numbered_lines(500) + "        xb\n"));
}

TEST(InsertingAFile, TakesTheNameAsTypedAndAsLongAsSaveAsTakes) {
    const std::string longest = "../m.d/" + repeat("x", max_file_name_length - 11) + ".txt";
    // The longest name is passed as a C string because the elements of a braced list in a
    // range-for must share one type. The string it points into outlives the loop.
    for (const std::string name : {"~/a b;c.txt", "../m.d/in f;1.txt", longest.c_str()}) {
        editor pc;
        pc.files.put("sub/doc.txt", "ab\n");
        pc.files.put("sub/" + name, "in\n");
        pc.files.change_directory("sub");
        // Saved under the same name, so that what was inserted is the file's old text.
        EXPECT_EQ(pc.edit(base::format("<Alt-F4>%s<Enter><Alt-F6>n%s<Enter>", name, name)), 0)
            << name << ": " << pc.message();
        EXPECT_EQ(pc.files.get("/work/sub/" + name), saved_form("in\nab\n")) << name;
    }
}

}  // namespace
}  // namespace kelvora::klve
