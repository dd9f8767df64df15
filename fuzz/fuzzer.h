#pragma once

// Included once by each fuzzer, which defines `fuzz`.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace kelvora {

/// Feeds one input to the code under test. Whatever it throws is a fault.
void fuzz(std::string_view input);

/// Reports a broken promise as a crash, so that the input is kept.
inline void require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "Broken: " << promise << '\n';
    std::abort();
}

}  // namespace kelvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvora::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
