#pragma once

#include <string>
#include <string_view>

#include "base/errors.h"

namespace kelvora::klvtree {

/// Why the viewer fails. The numbers are its exit codes.
enum class failure { not_present = 1, too_big = 2, empty = 3, no_memory = 4, dump_not_written = 5 };

class viewer_error : public base::fatal_error {
public:
    explicit viewer_error(failure cause, const std::string& file = {})
        : viewer_error(cause, file, text_of(cause)) {}
    /// With a text of its own, such as why a file that is there is not read.
    viewer_error(failure cause, const std::string& file, std::string_view text)
        : fatal_error(std::string(text), {file}, static_cast<int>(cause)) {}

private:
    static const char* text_of(failure cause) {
        switch (cause) {
        case failure::not_present: return "Trace file not present";
        case failure::too_big: return "Trace file too big";
        case failure::empty: return "Trace file is empty";
        case failure::no_memory: break;
        case failure::dump_not_written: return "Could not write the layout";
        }
        return "No memory for the mark";
    }
};

}  // namespace kelvora::klvtree
