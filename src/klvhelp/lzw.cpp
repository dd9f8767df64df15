/*
 * Packs and unpacks LZW streams. Both sides build the same table of phrases as they go, so the
 * table is never stored; the writer knows each phrase one code before the reader does. Both must
 * also widen the codes at the same point, or the rest of the stream is misread. A decoder serves
 * one stream, since it uses up its input and gives its output away.
 */
#include "klvhelp/lzw.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/bytes.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::string_view magic = "\x1F\x9D";
constexpr std::size_t stream_header_size = magic.size() + 1;
constexpr unsigned block_mode_flag = 0x80;
constexpr unsigned width_mask = 0x1F;

constexpr unsigned first_width = 9;
constexpr unsigned last_width = 12;
constexpr unsigned byte_codes = 256;
constexpr unsigned clear_code = 256;

constexpr unsigned codes_of_width(unsigned width) {
    return 1U << width;
}

class decoder {
public:
    decoder(std::string_view codes, unsigned max_width, bool block_mode)
        : input_(codes), max_width_(max_width), block_mode_(block_mode) {}

    std::optional<std::string> decode(std::size_t max_size) {
        ResetDecoder();
        while (const std::optional<unsigned> code = GetCode()) {
            if (block_mode_ && *code == clear_code) {
                ResetDecoder();
            } else if (!expand(*code) || output_.size() > max_size) {
                return std::nullopt;
            }
        }
        return std::move(output_);
    }

private:
    /// Every string that has a code already stands somewhere in the output.
    struct phrase {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    void ResetDecoder() {
        // The slots for single bytes, and for the clear code in block mode, stay empty: expand
        // writes a byte from its code alone. The output is kept, since only the phrases are
        // forgotten.
        phrases_.assign(block_mode_ ? clear_code + 1 : byte_codes, {});
        previous_.reset();
        width_ = first_width;
        largest_code_ = codes_of_width(first_width) - 1;
        group_ = {};
    }

    /// Codes come in groups of eight; a change of width drops the rest of a group.
    std::optional<unsigned> GetCode() {
        // In block mode the table starts with 257 slots and holds 512 after 256 codes, so the
        // width goes to 10. When 12 is the widest, its limit is 4096 instead of 4095, which the
        // full table never passes, so the width stays.
        if (phrases_.size() > largest_code_) {
            ++width_;
            largest_code_ = codes_of_width(width_) - (width_ == max_width_ ? 0 : 1);
            group_ = {};
        }
        if (!group_has_code()) {
            // Eight codes of width_ bits fill width_ bytes. The last group may be shorter, and
            // bits too few for a code end the stream.
            group_ = input_.substr(0, width_);
            input_.remove_prefix(group_.size());
            bit_ = 0;
            if (!group_has_code()) return std::nullopt;
        }
        const std::uint32_t bits = base::load_le<std::uint32_t>(group_, bit_ / 8) >> (bit_ % 8);
        bit_ += width_;
        return bits % codes_of_width(width_);
    }

    bool group_has_code() const { return bit_ + width_ <= group_.size() * 8; }

    bool expand(unsigned code) {
        // The new phrase ends in the byte that comes next, and `code` may be that very phrase.
        if (previous_ && phrases_.size() < codes_of_width(max_width_)) {
            phrases_.push_back({previous_->start, previous_->length + 1});
        }
        if (code >= phrases_.size()) return false;

        const std::size_t start = output_.size();
        if (code < byte_codes) output_ += static_cast<char>(code);
        const phrase known = phrases_[code];
        // Byte by byte, because the phrase may run into what is being written. For aaa the codes
        // are 97 and 257: the second stands for start 0, length 2 while the output is one byte
        // long, and its second byte is the one just copied.
        for (std::size_t i = 0; i < known.length; ++i) output_ += output_[known.start + i];
        previous_ = phrase{start, output_.size() - start};
        return true;
    }

    std::string_view input_;
    unsigned max_width_;
    bool block_mode_;

    std::string_view group_;
    std::size_t bit_ = 0;
    unsigned width_ = 0;
    unsigned largest_code_ = 0;

    std::vector<phrase> phrases_;
    std::optional<phrase> previous_;
    std::string output_;
};

/// Never writes a clear code, so every change of width falls between two groups.
class code_writer {
public:
    void put(unsigned code) {
        pending_ |= code << pending_bits_;
        // Fewer than 8 bits are left from the last call, so at most 19 are pending here.
        for (pending_bits_ += width_; pending_bits_ >= 8; pending_bits_ -= 8) put_byte();
        // Counts as the decoder's table grows, so both change width after the same code.
        if (++largest_code_ == codes_of_width(width_) && width_ < last_width) ++width_;
    }

    std::string finish() {
        // The bits that fill up the last byte are fewer than 8, too few for the decoder to take as
        // a code.
        if (pending_bits_ > 0) put_byte();
        return std::move(bytes_);
    }

private:
    void put_byte() {
        bytes_ += static_cast<char>(pending_);
        pending_ >>= 8;
    }

    std::string bytes_ = std::string(magic) + static_cast<char>(block_mode_flag | last_width);
    unsigned width_ = first_width;
    unsigned largest_code_ = clear_code;
    unsigned pending_ = 0;
    unsigned pending_bits_ = 0;
};

}  // namespace

std::optional<std::string> Decompress(std::string_view stream, std::size_t max_size) {
    if (stream.size() < stream_header_size) return std::nullopt;
    const auto flags = base::load_le<std::uint8_t>(stream, magic.size());
    const unsigned max_width = flags & width_mask;
    if (max_width < first_width || max_width > last_width) return std::nullopt;
    const bool block_mode = (flags & block_mode_flag) != 0;
    return decoder(stream.substr(stream_header_size), max_width, block_mode).decode(max_size);
}

std::string compress(std::string_view text) {
    code_writer output;
    if (text.empty()) return output.finish();

    std::map<std::pair<unsigned, unsigned char>, unsigned> longer_phrases;
    unsigned next_free = clear_code + 1;
    // Holds the code for the bytes that were read but not yet written.
    unsigned phrase = static_cast<unsigned char>(text.front());
    for (const unsigned char byte : text.substr(1)) {
        const auto longer = longer_phrases.find({phrase, byte});
        if (longer != longer_phrases.end()) {
            phrase = longer->second;
            continue;
        }
        output.put(phrase);
        // After code 4095 no phrase is added, but the known ones stay in use to the end.
        if (next_free < codes_of_width(last_width)) longer_phrases[{phrase, byte}] = next_free++;
        phrase = byte;
    }
    output.put(phrase);
    return output.finish();
}

}  // namespace kelvora::klvhelp
