#pragma once

#include <string_view>

#include "base/ascii.h"

namespace kelvora::klvgen {

/// The word that klv, with its own message file, reads as the value of a premise that tests a
/// variable for having no value. In a conclusion it is a value like any other.
inline constexpr std::string_view unknown_word = "unknown";

/// In any case, as klv compares it.
inline bool is_unknown_word(std::string_view text) {
    return base::nocase_equal(text, unknown_word);
}

}  // namespace kelvora::klvgen
