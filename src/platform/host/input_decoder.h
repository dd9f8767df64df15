#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/console_device.h"

namespace kelvora::platform {

/// The mouse as a terminal reports it: by cell, counted from 0.
struct terminal_mouse {
    position where;
    bool pressed = false;

    bool operator==(const terminal_mouse&) const = default;
};

using terminal_input = std::variant<key_event, terminal_mouse>;

/// Turns the bytes that a terminal sends into keys and mouse reports. Sequences may arrive in any
/// pieces; unknown and broken ones are dropped whole, so that they never type anything. The keys
/// of a bracketed paste are marked as pasted, and each of its line ends is one Enter. Within a
/// paste an escape character is a byte of the text, not the start of a key, and a paste that
/// brings nothing for a while has ended, whether or not its end came.
class input_decoder {
public:
    /// `erase_character` is what the terminal's Backspace key sends.
    explicit input_decoder(char erase_character = '\x7F') : erase_character_(erase_character) {}

    void feed(std::string_view bytes);
    /// Nothing once the bytes are used up, or what is left is the mere beginning of a sequence.
    std::optional<terminal_input> next();

    /// How long to wait for the rest of such a beginning, or within a paste for more of it;
    /// nothing when there is neither.
    std::optional<duration> patience() const;
    /// Takes the beginning as all there is: a lone escape character is the Esc key. Within a paste
    /// the paste has ended: what is left of it is dropped, and the bytes after it are keys.
    std::optional<terminal_input> give_up();

private:
    std::string_view unread() const { return std::string_view(bytes_).substr(used_); }
    std::optional<terminal_input> pasted(std::string_view bytes,
                                         std::optional<terminal_input> input);

    char erase_character_;
    std::string bytes_;
    std::size_t used_ = 0;
    /// Between the brackets that a terminal puts around a paste.
    bool pasting_ = false;
    bool after_pasted_return_ = false;
};

}  // namespace kelvora::platform
