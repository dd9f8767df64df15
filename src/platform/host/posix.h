#pragma once

// What the host's files, terminal and child programs have in common.

#include <string>
#include <string_view>
#include <utility>

#include "platform/console_device.h"
#include "platform/file_system.h"

namespace kelvora::platform {

/// Owns a file descriptor; a negative one is none.
class descriptor {
public:
    explicit descriptor(int number = -1) : number_(number) {}
    descriptor(descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    descriptor& operator=(descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~descriptor();

    int get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

private:
    int number_;
};

/// `otherwise` stands for the host's errors that DOS has no code for.
dos_error to_dos_error(int host_error, dos_error otherwise = dos_error::general_failure);

/// The value of an environment variable; empty when it is not set.
std::string environment(const std::string& name);

/// A steady clock of a few milliseconds' resolution, read without a system call.
duration coarse_clock();

/// For control sequences: if the terminal has gone, the next read will say so.
void write_to_terminal(std::string_view bytes);

}  // namespace kelvora::platform
