#include "platform/host/pipe_device.h"

#include <unistd.h>

#include <cerrno>

namespace kelvora::platform {
namespace {

/// Unbuffered, so that a child program finds the input that is meant for it.
int read_byte() {
    for (unsigned char byte = 0;;) {
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count == 1) return byte;
        if (count == 0 || errno != EINTR) end_by_lack_of_input();
    }
}

}  // namespace

event pipe_device::wait_event() {
    int byte = read_byte();
    if (byte == '\n' && after_carriage_return_) byte = read_byte();
    after_carriage_return_ = byte == '\r';
    if (byte == 0) return key_event{extended_key(read_byte())};
    return key_event{byte == '\n' ? key::enter : byte};
}

}  // namespace kelvora::platform
