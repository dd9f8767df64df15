/*
 * Feeds the input decoder the bytes that terminals send and compares the keys and mouse reports
 * that come out. The helper decode cuts the bytes into pieces, takes out what is ready after each
 * one and gives up on the rest at the end, so a sequence must give the same result wherever it is
 * split. The tests about waiting drive the decoder by hand, since they ask for its patience
 * between the steps.
 */
#include "platform/host/input_decoder.h"

#include <gmock/gmock.h>

#include "platform/memory/scripted_device.h"

namespace kelvora::platform {
namespace {

using inputs = std::vector<terminal_input>;

inputs decode(std::string_view bytes, std::size_t piece, char erase_character = '\x7F') {
    input_decoder decoder(erase_character);
    inputs result;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        decoder.feed(bytes.substr(at, piece));
        while (const auto input = decoder.next()) result.push_back(*input);
    }
    // An escape at the end could still begin a sequence, so it comes out as <Esc> only here, while
    // an unfinished ^[1 gives nothing.
    if (const auto last = decoder.give_up()) result.push_back(*last);
    return result;
}

inputs keys(std::string_view names) {
    inputs result;
    for (const keycode code : parse_keys(names)) result.emplace_back(key_event{code});
    return result;
}

/// The cases write the escape character as `^`.
std::string with_escapes(std::string bytes) {
    std::ranges::replace(bytes, '^', '\x1B');
    return bytes;
}

TEST(InputDecoder, GivesTheSameKeysHoweverTheBytesAreSplit) {
    // Modifiers arrive as 2 for Shift, 3 for Alt and 5 for Ctrl: ^[1;5D is Ctrl-Left. In the UTF-8
    // case the euro sign has no place in CP437 and is dropped. The literal of the broken sequences
    // is split after \xC3, since a c right behind it would be read as one more hex digit.
    const std::vector<std::array<const char*, 3>> cases{
        {"plain", "a~\r\t\n\x03", "a~<Enter><Tab><Ctrl-Enter><Ctrl-C>"},
        {"backspace", "\x7F\b", "<Backspace><Ctrl-Backspace>"},
        {"xterm cursor", "^[A^OB^[H^OF^[5~^[3~", "<Up><Down><Home><End><PgUp><Del>"},
        {"xterm function", "^OP^OS^[15~^[21~^[24~", "<F1><F4><F5><F10><F12>"},
        {"xterm modified", "^[1;2R^[15;5~^[17;3~^[1;5D^[6;5~^[Z",
         "<Shift-F3><Ctrl-F5><Alt-F6><Ctrl-Left><Ctrl-PgDn><Shift-Tab>"},
        {"xterm other keys", "^[27;5;13~^[13;5u^[27;5;127~^[97;5u^\r",
         "<Ctrl-Enter><Ctrl-Enter><Ctrl-Backspace><Ctrl-A><Alt-Enter>"},
        {"tmux and screen", "^[1~^[4~^[1;5H^[1;3Q^O5P^[19;2~",
         "<Home><End><Ctrl-Home><Alt-F2><Ctrl-F1><Shift-F8>"},
        {"Linux console", "^[[A^[[E^[17~^[25~^[34~^\t",
         "<F1><F5><F6><Shift-F1><Shift-F8><Shift-Tab>"},
        {"escape", "^^[A^x^", "<Esc><Up><Alt-X><Esc>"},
        {"UTF-8", "ä»€", "\x84\xAF"},
        {"unknown sequences", "^[199~a^[?1;2cb^[99999999999999999999;7~c", "abc"},
        {"broken sequences",
         "^[1;^[Aa^[5\rb\xC3"
         "c\xFF\x80\xC0\x9B^[1",
         "<Up>a<Enter>bc"},
    };
    for (const auto& [name, bytes, expected] : cases) {
        for (const std::size_t piece : {1, 2, 3, 1000}) {
            EXPECT_EQ(decode(with_escapes(bytes), piece), keys(expected))
                << name << " by " << piece;
        }
    }
}

inputs pasted(std::string_view names) {
    inputs result = keys(names);
    for (auto& input : result) std::get<key_event>(input).pasted = true;
    return result;
}

TEST(InputDecoder, MarksAPasteAndEndsEachOfItsLinesWithOneEnter) {
    inputs expected = keys("a<Enter>");
    std::ranges::copy(pasted("b<Enter>c<Enter>d<Enter><Enter>e"), std::back_inserter(expected));
    std::ranges::copy(keys("<Enter><Ctrl-Enter>"), std::back_inserter(expected));
    std::ranges::copy(pasted("f<Enter><Enter>"), std::back_inserter(expected));
    for (const std::size_t piece : {1, 2, 3, 1000}) {
        // Within a paste \r, \n and \r\n give one Enter each, while the typed \r\n gives Enter and
        // Ctrl-Enter. The \r that ends one paste does not join the \n that opens the next, so
        // these make two.
        EXPECT_EQ(
            decode(with_escapes("a\r^[200~b\rc\nd\r\n\ne^[201~\r\n^[200~f\r^[201~^[200~\n^[201~"),
                   piece),
            expected)
            << "by " << piece;
    }
}

TEST(InputDecoder, TakesAnEscapeWithinAPasteForAByteOfItsText) {
    inputs expected = pasted("<Esc>[Ax<Esc><Esc>");
    std::ranges::copy(keys("<Up>"), std::back_inserter(expected));
    for (const std::size_t piece : {1, 2, 3, 1000}) {
        // Of the three escapes in a row two are text, and the third begins the end mark.
        EXPECT_EQ(decode(with_escapes("^[200~^[Ax^^^[201~^[A"), piece), expected) << "by " << piece;
    }
}

TEST(InputDecoder, EndsAPasteThatStopsBeforeItsEnd) {
    for (const std::string_view left : {"", "^", "^[20", "\xC3"}) {
        input_decoder decoder;
        decoder.feed(with_escapes("^[200~ab" + std::string(left)));
        EXPECT_EQ(decoder.next(), pasted("a").front());
        EXPECT_EQ(decoder.next(), pasted("b").front());
        EXPECT_FALSE(decoder.next());
        // Longer than a network may hold up the rest of an end, shorter than a user's patience.
        EXPECT_THAT(decoder.patience().value(),
                    testing::AllOf(testing::Ge(duration{1000}), testing::Le(duration{2000})))
            << left;
        EXPECT_FALSE(decoder.give_up()) << "what is left of the paste is dropped";
        // After ^[20 the bytes 1~ would have completed the end mark. The paste has been given up
        // by now, so they are keys as typed.
        decoder.feed(with_escapes("1~^[24~"));
        EXPECT_EQ(decoder.next(), keys("1").front()) << left;
        EXPECT_EQ(decoder.next(), keys("~").front());
        EXPECT_EQ(decoder.next(), keys("<F12>").front());
        EXPECT_FALSE(decoder.patience());
    }
}

TEST(InputDecoder, FollowsTheTerminalsEraseCharacter) {
    // Whichever of the two bytes the terminal erases with is Backspace, and the other becomes
    // Ctrl-Backspace.
    EXPECT_EQ(decode("\b\x7F", 1, '\b'), keys("<Backspace><Ctrl-Backspace>"));
}

TEST(InputDecoder, ReportsPressDragAndReleaseButNotTheWheel) {
    const inputs expected{terminal_mouse{{4, 9}, true}, terminal_mouse{{4, 199}, true},
                          terminal_mouse{{4, 199}, false}, terminal_mouse{{1, 0}, true},
                          terminal_mouse{{1, 0}, false}};
    // Terminals count from 1 and give the column first: 10;5 becomes row 4, column 9. The 32 marks
    // a drag, a small m a release and 64 the wheel. The older form adds 32 to each value, so ! is
    // 1, and # is 3, a release.
    EXPECT_EQ(decode(with_escapes("^[<0;10;5M^[<32;200;5M^[<0;200;5m^[<64;1;1M^[M !\"^[M#!\""), 1),
              expected);
}

TEST(InputDecoder, WaitsOnlyBrieflyAfterALoneEscape) {
    input_decoder decoder;
    EXPECT_FALSE(decoder.patience());
    decoder.feed("\x1B");
    EXPECT_FALSE(decoder.next());
    // Far less than within a paste, since a user who pressed Esc itself gets the key only after
    // this wait.
    EXPECT_LT(decoder.patience().value(), duration{50});
}

}  // namespace
}  // namespace kelvora::platform
