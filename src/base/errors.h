#pragma once

// The two ways in which a program ends early. Both unwind to `main`, so that files are closed and
// the terminal is restored on every path.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace kelvora::base {

/// Where in its input a program met an error. Either member may be unknown (empty, 0).
struct source_location {
    std::string file;
    std::int64_t line = 0;
};

/// A failure that ends the program and leaves one line on standard error.
class fatal_error : public std::runtime_error {
public:
    explicit fatal_error(const std::string& text, source_location where = {}, int exit_code = 1)
        : std::runtime_error(text), where_(std::move(where)), exit_code_(exit_code) {}

    const source_location& where() const { return where_; }
    int exit_code() const { return exit_code_; }

private:
    source_location where_;
    int exit_code_;
};

/// Ends the program without showing anything more. Not a std::exception, so that no handler of
/// failures swallows it. A `reason` is left on standard error.
struct program_exit {
    int exit_code = 0;
    std::string reason;
};

}  // namespace kelvora::base
