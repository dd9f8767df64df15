#include "klve/text_buffer.h"

#include <utility>

namespace kelvora::klve {

void text_buffer::loadfile(std::string_view name) {
    page_file pages(drives_, name);
    std::unique_ptr<platform::file> source = drives_.dosopen(name);
    const bool missing = source == nullptr;
    bytes_ =
        std::make_unique<paged_buffer>(std::move(pages), text_loader(drives_, std::move(source)));
    newfile_ = missing;
    losses_ = {};
    topline_ = 0;
    blockstart_ = blockend_ = nowhere;
}

void text_buffer::bufreplace(text_position lo, text_position hi, std::string_view replacement) {
    bytes_->makeroom(lo, hi, std::ssize(replacement) - (hi - lo));
    splice(lo, hi, replacement);
}

void text_buffer::write_back(text_position lo, text_position hi, std::string_view replacement,
                             const text_losses& losses) {
    bytes_->movbuf(lo, hi);
    splice(lo, hi, replacement);
    losses_ |= losses;
}

void text_buffer::splice(text_position lo, text_position hi, std::string_view replacement) {
    bytes_->splice(lo, hi, replacement);

    const text_position growth = std::ssize(replacement) - (hi - lo);
    const auto blockshift = [&](text_position p, char marker) {
        if (p < lo) return p;
        if (p >= hi) return p + growth;
        const std::size_t offset = replacement.find(marker);
        return offset == std::string_view::npos ? nowhere : lo + static_cast<text_position>(offset);
    };
    blockstart_ = blockshift(blockstart_, code::block_start);
    blockend_ = blockshift(blockend_, code::block_end);
    if (topline_ > lo) topline_ = topline_ >= hi ? topline_ + growth : lo;
}

text_losses text_buffer::losses() const {
    text_losses all{.dropped_bytes = bytes_->dropped_bytes()};
    return all |= losses_;
}

// Here and in remove_markers, a failure to page can leave a marker byte that no position names.
// That does no harm: it is neither shown nor saved.
void text_buffer::place_marker(char marker, text_position p) {
    insert(p, {&marker, 1});
    const text_position old =
        std::exchange(marker == code::block_start ? blockstart_ : blockend_, p);
    if (old != nowhere) bufreplace(old, old + 1, {});
}

void text_buffer::remove_markers() {
    const text_position start = std::exchange(blockstart_, nowhere);
    const text_position end = std::exchange(blockend_, nowhere);
    for (const text_position marker : {end, start}) {
        if (marker != nowhere) bufreplace(marker, marker + 1, {});
    }
}

void text_buffer::remove_empty_block() {
    if (blockset() && blockend_ == blockstart_ + 1) remove_markers();
}

}  // namespace kelvora::klve
