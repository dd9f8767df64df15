// The input is what a terminal sends.

#include <vector>

#include "fuzzer.h"
#include "platform/host/input_decoder.h"

namespace kelvora {
namespace {

std::vector<platform::terminal_input> decode(std::string_view bytes, std::size_t piece) {
    platform::input_decoder decoder;
    std::vector<platform::terminal_input> inputs;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        // The last piece may be shorter, as substr stops at the end of the bytes.
        decoder.feed(bytes.substr(at, piece));
        while (const auto input = decoder.next()) inputs.push_back(*input);
    }
    // Once the bytes run out, whatever the decoder still holds back must be asked for, or an
    // unfinished sequence would be missing from the result.
    if (const auto last = decoder.give_up()) inputs.push_back(*last);
    return inputs;
}

}  // namespace

void fuzz(std::string_view input) {
    // For empty input the piece is 0, but the loop in decode then never starts.
    const std::vector<platform::terminal_input> inputs = decode(input, input.size());
    require(inputs == decode(input, 1), "how the bytes are split makes no difference");
    for (const platform::terminal_input& decoded : inputs) {
        // Inputs of other kinds than keys pass unchecked.
        const auto* typed = std::get_if<platform::key_event>(&decoded);
        require(!typed || (typed->code > 0 && typed->code <= platform::extended_key(0xFF)),
                "every key is one that a PC has");
    }
}

}  // namespace kelvora
