/*
 * Checks the text buffer without an editor around it: how loading converts bytes, how the paged
 * text holds up under random edits, and how movement by lines treats its ends. A helper wires a
 * file system in memory, a disk and a buffer together, and the paging cases compare the buffer
 * with a plain string or with known contents. The fault hook of the file system serves both to
 * make operations fail and to count reads.
 */
#include <random>

#include "editor_fixture.h"
#include "klve/command_error.h"
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

using operation = platform::memory_file_system::operation;

// The members depend on one another in the order they are declared: the disk refers to the files
// and the buffer to the disk. Members are initialised in that order, so changing it would hand out
// references to objects not yet built.
struct loaded_text {
    explicit loaded_text(std::string_view contents) {
        files.put("doc.txt", contents);
        text.loadfile("doc.txt");
    }

    std::string whole() const {
        std::string all;
        text.bytes().for_each_piece([&](std::string_view piece) { all += piece; });
        return all;
    }

    platform::memory_file_system files;
    disk drives{files, [](std::string_view) { return false; }};
    text_buffer text{drives};
};

std::string random_text(std::mt19937& random, std::size_t size) {
    std::string text(size, '\0');
    // About one byte in 40 is a return, the rest are small letters. Loading leaves these bytes as
    // they are, so the string can serve unchanged as the model of the loaded text.
    for (char& c : text) c = random() % 40 == 0 ? '\r' : static_cast<char>('a' + random() % 26);
    return text;
}

TEST(Loading, ConvertsAndKnowsWhatItDropped) {
    // End marks at the very end are no loss, but anything after them is, even 9000 bytes later.
    // With 4095 letters first, the return is byte 4096 and its line feed byte 4097, so the pair
    // must still become one return when split at that point.
    const struct {
        std::string file;
        std::string text;
        bool dropped;
    } cases[] = {
        {"a\r\nb\nc\rd\n\ne\r\r\n", "a\rb\rc\rd\r\re\r\r", false},
        {"a\tb\r\n\tc", "a       b\r        c", false},
        {"a\x81\tb", "a\x81      b", false},
        {"\x83\xAF\x07\x18\xA9\xF0", "\x83\xAF\x07\x18\xA9\xF0", false},
        {"a\x1A\x1A\x1A", "a", false},
        {"a\x1Amore", "a", true},
        {"a" + repeat("\x1A", 9000) + "z", "a", true},
        {"gr\xC3\xBCn\x0F\xFF", "grn", true},
        {repeat("x", 4095) + "\r\ny", repeat("x", 4095) + "\ry", false},
        {repeat("x", 50000) + "\x01", repeat("x", 50000), true},
    };
    for (const auto& c : cases) {
        const loaded_text loaded(c.file);
        EXPECT_EQ(loaded.whole(), c.text);
        EXPECT_EQ(loaded.text.losses().dropped_bytes, c.dropped) << c.file.substr(0, 20);
    }
}

/// Reads and replaces at places both near and far, in the buffer and in a plain string.
void compare_with_string(unsigned seed, int failures_in_a_thousand) {
    // One generator drives both the edits and the failures, so a seed repeats a run exactly. An
    // ASSERT that fails returns from this function only, and the caller goes on to its next seed.
    std::mt19937 random(seed);
    std::string model = random_text(random, 80'000);
    loaded_text loaded(model);
    loaded.files.fault = [&](operation, const std::string&) -> std::optional<platform::dos_error> {
        // With 5 in a thousand, the draws 0 to 4 fail the operation. With 0, no draw does.
        if (static_cast<int>(random() % 1000) >= failures_in_a_thousand) return std::nullopt;
        return platform::dos_error::disk_full;
    };
    text_position lo = 0;
    for (int step = 0; step < 400; ++step) {
        const text_position near = lo + static_cast<text_position>(random() % 20'000) - 10'000;
        // Each third step jumps anywhere, the end included; the others move at most 10,000 bytes,
        // cut off at the ends of the text.
        lo = step % 3 == 0 ? random() % (model.size() + 1)
                           : std::clamp<text_position>(near, 0, std::ssize(model));
        // Each fiftieth step may read nearly a whole window. Such long stretches are only read,
        // because a count over 600 skips the replacement.
        const std::size_t longest = step % 50 == 0 ? paged_buffer::wincap : 600;
        const std::size_t count = std::min<std::size_t>(random() % longest, model.size() - lo);
        const std::string bytes = random_text(random, random() % 600);
        try {
            ASSERT_EQ(loaded.text.read(lo, lo + count), model.substr(lo, count)) << "step " << step;
            if (count > 600) continue;
            loaded.text.bufreplace(lo, lo + count, bytes);
            // The model changes only once bufreplace has returned. A replacement that throws must
            // therefore leave the text as it was, or a later comparison fails.
            model.replace(lo, count, bytes);
        } catch (const command_error& error) {
            ASSERT_GT(failures_in_a_thousand, 0) << error.what();
            continue;
        }
        if (failures_in_a_thousand == 0) {
            ASSERT_LE(loaded.text.bytes().textwindow().size(), paged_buffer::wincap);
        }
    }
    // The final walk over the text must not fail itself, so the failures are switched off first.
    loaded.files.fault = nullptr;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of some 80,000 bytes.
    EXPECT_TRUE(loaded.whole() == model);
    EXPECT_EQ(loaded.text.readtoend(), std::ssize(model));
}

TEST(PagedText, BehavesLikeAString) {
    for (const unsigned seed : {1U, 2U}) compare_with_string(seed, 0);
}

TEST(PagedText, LosesNothingOnAFailingDisk) {
    compare_with_string(3, 5);
}

TEST(PagedText, StaysWholeAndReachableWhenTooLarge) {
    std::mt19937 random(4);
    const std::string model = random_text(random, 200'000);
    loaded_text loaded(model);
    const auto too_large = testing::ThrowsMessage<command_error>("File is too large.");
    EXPECT_THAT([&] { loaded.text.readtoend(); }, too_large);
    EXPECT_THAT([&] { loaded.text.insert(130'000, repeat("x", 2000)); }, too_large);
    // After both refusals the places are read out of order, to show that neither left the buffer
    // stuck or changed.
    for (const text_position p : {0, 130'000, 60'000}) {
        EXPECT_EQ(loaded.text.read(p, p + 100), model.substr(p, 100));
    }
    EXPECT_TRUE(loaded.whole() == model);
}

TEST(PagedText, JumpsFarWithoutReadingThePagesBetween) {
    loaded_text loaded(repeat("x", 90'000));
    loaded.text.readtoend();
    int reads = 0;
    // The hook is used as a counter here: it lets each operation through and notes the reads.
    loaded.files.fault = [&](operation what, const std::string&) {
        reads += what == operation::read ? 1 : 0;
        return std::nullopt;
    };
    EXPECT_EQ(loaded.text.getbufchr(0), 'x');
    EXPECT_LT(reads, 40);
}

TEST(Navigation, MovesByLinesAcrossPagesAndStopsAtTheEnds) {
    // The lines start at 0, 4 and 50,005, since byte 7 ends a line just as a return does. Moving
    // down too far stops at the start of the last line, not behind its return, and a count of 0
    // goes to the start of the current line: from 50,004 back to 4.
    loaded_text loaded("one\x07" + repeat("x", 50'000) + "\rlast\r");
    text_buffer& text = loaded.text;
    EXPECT_EQ(movelines(text, 2, 1), 4);
    EXPECT_EQ(movelines(text, 0, 2), 50'005);
    EXPECT_EQ(movelines(text, 0, 9), 50'005);
    EXPECT_EQ(movelines(text, 50'004, 0), 4);
    EXPECT_EQ(movelines(text, 50'007, -9), 0);
}

}  // namespace
}  // namespace kelvora::klve
