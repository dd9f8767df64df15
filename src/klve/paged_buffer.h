#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "klve/conversion.h"
#include "klve/page_file.h"

namespace kelvora::klve {

/// The bytes of the text. In order they lie in the pages before the window, in the window (which
/// is in memory), in the pages after it, and in the part of the file that has not been read yet.
///
/// Whatever moves the window may throw a command_error; the text is then unchanged. Ranges run
/// from `lo` up to but not including `hi`.
class paged_buffer {
public:
    static constexpr text_position wincap = 30719;

    paged_buffer(page_file pages, text_loader source);

    /// code::before_text and code::end_of_text outside the text.
    char getbufchr(text_position p) {
        if (p < winfirst_ || p >= winend()) return fetch(p);
        return textwindow_[static_cast<std::size_t>(p - winfirst_)];
    }
    /// As much of the range as the text has. Valid until the window moves or changes.
    std::string_view read(text_position lo, text_position hi);
    /// Reads the rest of the file and gives the length of the text.
    text_position readtoend();

    /// Brings as much of the range into the window as the text has.
    void movbuf(text_position lo, text_position hi);
    /// The same, and pages out enough of the rest for `extra` more bytes.
    void makeroom(text_position lo, text_position hi, text_position extra);
    /// Replaces a range that is in the window. Never fails: without makeroom the window may hold
    /// more than `wincap` bytes until it next moves.
    void splice(text_position lo, text_position hi, std::string_view bytes);

    text_position winfirst() const { return winfirst_; }
    text_position winend() const { return winfirst_ + wincount(); }
    std::string_view textwindow() const { return textwindow_; }

    /// Hands over the whole text in order, however large, and leaves the window where it is.
    void for_each_piece(const std::function<void(std::string_view)>& take) const;
    /// Whether the file, its unread part included, holds bytes that the text lacks.
    bool dropped_bytes() const;

private:
    text_position wincount() const { return std::ssize(textwindow_); }
    bool page_follows() const { return winindex_ < pagefile_.pagesused(); }
    bool text_follows() const { return page_follows() || source_.moresource(); }

    char fetch(text_position p);
    void jump_if_far(text_position lo, text_position hi);
    void extendback(text_position lo, text_position hi);
    void extendfwd(text_position lo, text_position hi, text_position slack);
    bool readahead(text_position lo, text_position wanted);
    void pushfront(text_position lo, text_position size);
    void pushback(text_position hi, text_position size);

    page_file pagefile_;
    text_loader source_;
    std::string textwindow_;
    text_position winfirst_ = 0;
    /// The number of pages before the window.
    std::size_t winindex_ = 0;
};

}  // namespace kelvora::klve
