/*
 * Checks Decompress and compress against the host's compress and gzip programs, and Decompress
 * against streams packed by hand. The texts of samples go through both directions, filter passes a
 * text through a host command, and nine_bit_stream lays out chosen codes, faulty ones included.
 */
#include "klvhelp/lzw.h"

#include <gtest/gtest.h>

#include <random>

#include "support/host_files.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::size_t no_limit = 1 << 20;
constexpr char block_mode_12_bits = '\x8C';
constexpr char plain_mode_12_bits = '\x0C';

/// Few enough different letters to repeat, and enough to use up codes quickly.
std::string random_text(std::size_t size) {
    std::minstd_rand random(size + 1);
    std::string text;
    while (text.size() < size) text += "abcdefghijklmnopqrst \r\n\x80\xFF"[random() % 25];
    return text;
}

/// Letters of another kind after a full table, so that compress starts afresh with a clear code.
std::string shifting_text() {
    std::minstd_rand random(7);
    std::string text;
    while (text.size() < 30000) text += "abcdefgh"[random() % 8];
    while (text.size() < 90000) text += "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[random() % 36];
    return text;
}

/// Texts that end at every place in a group, and in every width up to a full table and beyond.
std::vector<std::string> samples() {
    // In a run of one letter a code can name the phrase still being defined, which a decoder must
    // build from the previous phrase.
    std::vector<std::string> texts{std::string(5000, 'a'), shifting_text()};
    for (const int size : {1, 2, 3, 4, 5, 6, 7, 8, 9, 300, 600, 2000, 5000, 40000}) {
        texts.push_back(random_text(size));
    }
    return texts;
}

std::string filter(const std::vector<std::string>& command, const std::string& input) {
    const test::temp_directory directory;
    const test::command_result result = test::run_command(command, directory.path(), input);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

std::string nine_bit_stream(char flags, const std::vector<unsigned>& codes) {
    std::string bytes((codes.size() * 9 + 7) / 8, '\0');
    // Codes are packed from the lowest bit up: bit 8 of the second code is bit 17 of the stream
    // and lands in bit 1 of byte 2.
    for (std::size_t bit = 0; bit < codes.size() * 9; ++bit) {
        bytes[bit / 8] |= static_cast<char>((codes[bit / 9] >> (bit % 9) & 1) << (bit % 8));
    }
    return std::string("??") + flags + bytes;
}

TEST(Lzw, ReadsWhatCompressWrites) {
    for (const char* width : {"-b10", "-b12"}) {
        for (const std::string& text : samples()) {
            // With -f, compress writes its output even where a short text grows.
            EXPECT_EQ(Decompress(filter({"compress", width, "-c", "-f"}, text), no_limit), text)
                << width << ", " << text.size() << " bytes";
        }
    }
}

TEST(Lzw, WritesWhatGzipReads) {
    for (const std::string& text : samples()) {
        EXPECT_EQ(filter({"gzip", "-dc"}, compress(text)), text) << text.size() << " bytes";
    }
}

TEST(Lzw, AClearCodeDropsTheTableAndTheRestOfItsGroup) {
    // The codes a, b and 257 give abab. The clear code is the fourth of eight in its group, so the
    // four ! codes are skipped as filler. Then x and y define 257 afresh as xy, and 259, not yet
    // defined when read, is xy plus its own first letter: xyx.
    const std::string stream = nine_bit_stream(
        block_mode_12_bits, {'a', 'b', 257, 256, '!', '!', '!', '!', 'x', 'y', 257, 259});
    EXPECT_EQ(Decompress(stream, no_limit), "ababxyxyxyx");
}

TEST(Lzw, WithoutBlockModeTheClearCodeIsAPhrase) {
    // Here 256 is the first free code, and it stands for ab by the time it is read.
    EXPECT_EQ(Decompress(nine_bit_stream(plain_mode_12_bits, {'a', 'b', 256}), no_limit), "abab");
}

TEST(Lzw, AHeaderAloneIsAnEmptyText) {
    EXPECT_EQ(Decompress(compress(""), no_limit), "");
}

TEST(Lzw, RefusesWhatDoesNotDecode) {
    const std::pair<const char*, std::string> cases[] = {
        {"no header", "\x1F\x9D"},
        {"13-bit codes", nine_bit_stream('\x8D', {'a'})},
        {"8-bit codes", nine_bit_stream('\x88', {'a'})},
        {"a phrase as the first code", nine_bit_stream(block_mode_12_bits, {257})},
        {"a code beyond the next", nine_bit_stream(block_mode_12_bits, {'a', 258})},
        {"one byte too many", compress(std::string(101, 'a'))},
    };
    for (const auto& [fault, stream] : cases) EXPECT_FALSE(Decompress(stream, 100)) << fault;
    // The limit is exact: 100 bytes pass, while 101 give no result at all rather than a cut text.
    EXPECT_TRUE(Decompress(compress(std::string(100, 'a')), 100));
}

}  // namespace
}  // namespace kelvora::klvhelp
