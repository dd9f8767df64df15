#include "klve/paged_buffer.h"

#include <algorithm>

#include "klve/command_error.h"

namespace kelvora::klve {
namespace {

constexpr text_position first_read = 10240;
constexpr text_position read_step = 8192;
/// Brought in beyond a range, so that small movements need no paging.
constexpr text_position max_slack = 4096;
constexpr text_position page_size = page_file::page_size;

constexpr const char* too_large = "File is too large.";

}  // namespace

paged_buffer::paged_buffer(page_file pages, text_loader source)
    : pagefile_(std::move(pages)),
      source_(std::move(source)),
      textwindow_(source_.readconv(first_read)) {}

char paged_buffer::fetch(text_position p) {
    if (p < 0) return code::before_text;
    const std::string_view byte = read(p, p + 1);
    return byte.empty() ? code::end_of_text : byte.front();
}

std::string_view paged_buffer::read(text_position lo, text_position hi) {
    movbuf(lo, hi);
    return textwindow().substr(std::min(lo - winfirst_, wincount()), hi - lo);
}

text_position paged_buffer::readtoend() {
    while (text_follows()) movbuf(winend(), winend() + 1);
    return winend();
}

void paged_buffer::movbuf(text_position lo, text_position hi) {
    if (hi - lo > wincap) throw command_error("Buffer Oversize.");
    if (hi < lo) throw command_error("Negative Buffer.");
    if (lo >= winfirst_ && (hi <= winend() || !text_follows())) return;

    jump_if_far(lo, hi);
    const text_position slack = std::min(max_slack, wincap - (hi - lo));
    if (lo < winfirst_) extendback(std::max<text_position>(lo - slack, 0), hi);
    if (hi > winend()) extendfwd(lo, hi, slack);
}

/// Empties the window and starts it anew at the page that holds `lo`, which saves paging through
/// the text in between. That needs a free page for everything in the window.
void paged_buffer::jump_if_far(text_position lo, text_position hi) {
    const bool far = lo + wincap < winfirst_ || (winend() + wincap < hi && page_follows());
    if (!far || static_cast<text_position>(pagefile_.pages_free()) * page_size < wincount()) return;

    pushback(winfirst_, 0);
    winfirst_ = 0;
    winindex_ = 0;
    while (page_follows() && winfirst_ + pagefile_.length_of(winindex_) <= lo) {
        winfirst_ += pagefile_.length_of(winindex_++);
    }
}

// A page comes in before another goes out, so the window can move even when no page is free.
void paged_buffer::extendback(text_position lo, text_position hi) {
    while (winfirst_ > lo) {
        const std::string page = pagefile_.pagein(winindex_ - 1);
        --winindex_;
        textwindow_.insert(0, page);
        winfirst_ -= std::ssize(page);
        pushback(hi, wincap);
    }
}

void paged_buffer::extendfwd(text_position lo, text_position hi, text_position slack) {
    while (winend() < hi + slack && text_follows()) {
        if (page_follows()) {
            textwindow_ += pagefile_.pagein(winindex_);
            pushfront(lo, wincap);
        } else if (!readahead(lo, std::min(hi + slack - winend(), read_step))) {
            if (winend() < hi) throw command_error(too_large);
            return;
        }
    }
}

/// False when there is no room for any more of the file.
bool paged_buffer::readahead(text_position lo, text_position wanted) {
    pushfront(lo, wincap - wanted);
    const text_position room = std::min(wanted, wincap - wincount());
    if (room <= 0) return false;
    textwindow_ += source_.readconv(room);
    return true;
}

/// Pages out text before `lo`, as far as pages are free, until the window is no larger than `size`.
void paged_buffer::pushfront(text_position lo, text_position size) {
    while (wincount() > size && winfirst_ < lo && pagefile_.pages_free() > 0) {
        const text_position count = std::min({page_size, lo - winfirst_, wincount()});
        pagefile_.pageout(winindex_, textwindow().substr(0, count));
        ++winindex_;
        textwindow_.erase(0, count);
        winfirst_ += count;
    }
}

/// The same with the text from `hi` on.
void paged_buffer::pushback(text_position hi, text_position size) {
    while (wincount() > size && winend() > hi && pagefile_.pages_free() > 0) {
        const text_position kept = wincount() - std::min({page_size, winend() - hi, wincount()});
        pagefile_.pageout(winindex_, textwindow().substr(kept));
        textwindow_.resize(kept);
    }
}

void paged_buffer::makeroom(text_position lo, text_position hi, text_position extra) {
    movbuf(lo, hi);
    const text_position size = std::max<text_position>(wincap - extra, 0);
    if (extra <= 0 || wincount() <= size) return;
    // The side with more text goes first, which keeps the surroundings of the range in memory.
    if (lo - winfirst_ > winend() - hi) pushfront(lo, size);
    pushback(hi, size);
    pushfront(lo, size);
    if (wincount() + extra > wincap) throw command_error(too_large);
}

void paged_buffer::splice(text_position lo, text_position hi, std::string_view bytes) {
    textwindow_.replace(lo - winfirst_, hi - lo, bytes);
}

void paged_buffer::for_each_piece(const std::function<void(std::string_view)>& take) const {
    for (std::size_t page = 0; page < winindex_; ++page) take(pagefile_.pageread(page));
    take(textwindow_);
    for (std::size_t page = winindex_; page < pagefile_.pagesused(); ++page) {
        take(pagefile_.pageread(page));
    }
    for (text_loader rest = source_; rest.moresource();) take(rest.readconv(read_step));
}

bool paged_buffer::dropped_bytes() const {
    text_loader rest = source_;
    while (!rest.dropped_bytes() && rest.moresource()) rest.readconv(read_step);
    return rest.dropped_bytes();
}

}  // namespace kelvora::klve
