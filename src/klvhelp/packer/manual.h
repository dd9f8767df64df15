#pragma once

// The help text as its authors write it, one file for each chapter:
//
//     # The chapter's title
//
//     = TOPIC NAME
//     | RELATED TOPIC, ANOTHER
//
//     Text, as the viewer is to show it. Lines indented by four blanks
//     keep their layout in the printed reference too.

#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "klvhelp/help_file.h"

namespace kelvora::klvhelp {

/// A topic and where it was written. Its name is not padded.
struct written_topic : topic {
    base::source_location where;
};

struct chapter {
    std::string title;
    std::vector<written_topic> topics;
};

using manual = std::vector<chapter>;

/// A line that is out of place, or that the viewer could not show as it stands, is a fatal error.
chapter read_chapter(const std::string& file_name, std::string_view text);

/// Neighbouring lines of a topic: one paragraph, or one indented block without its indent.
struct passage {
    bool indented = false;
    std::vector<std::string_view> lines;
};

/// An indented block may hold empty lines. The passages point into `whole`.
std::vector<passage> passages_of(const topic& whole);

}  // namespace kelvora::klvhelp
