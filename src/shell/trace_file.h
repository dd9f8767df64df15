#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text_stream.h"

namespace kelvora::shell {

/// The record of one consultation's search, which the trace viewers draw as a tree.
class trace_file {
public:
    static constexpr int max_lines = 501;

    /// The file is named like the rule base, and lies beside it.
    trace_file(platform::file_system& files, std::string_view kbname);

    /// Begins an empty file. After a file_error tracing is off.
    void start();
    void stop() { writer_.reset(); }
    /// Whether a line would still be written.
    bool traceon() const { return writer_ && tracelines_ < max_lines; }

    /// The levels above the ACTIONS block's are left out.
    void traceline(int tracedepth, std::string_view text);

private:
    platform::file_system& files_;
    std::string name_;
    std::optional<platform::text_writer> writer_;
    int tracelines_ = 0;
};

}  // namespace kelvora::shell
