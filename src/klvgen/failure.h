#pragma once

#include <string>
#include <utility>

#include "base/errors.h"

namespace kelvora::klvgen {

enum class exit_status {
    too_many_attributes = 1,
    too_many_examples = 2,
    /// Whatever has no status of its own.
    failed = 3,
    text_too_long = 4,
    out_of_memory = 5,
};

/// A fatal error that has been given its exit status.
class failure : public base::fatal_error {
public:
    failure(exit_status status, const std::string& text, base::source_location where = {})
        : fatal_error(text, std::move(where), static_cast<int>(status)) {}
};

}  // namespace kelvora::klvgen
