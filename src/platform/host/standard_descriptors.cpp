#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <tuple>

#include "platform/machine.h"

namespace kelvora::platform {
namespace {

constexpr std::array standard_descriptors{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
constexpr const char* null_device = "/dev/null";

bool is_closed(int number) {
    return ::fcntl(number, F_GETFD) == -1 && errno == EBADF;
}

}  // namespace

void open_closed_standard_descriptors() {
    for (const int number : standard_descriptors) {
        // An open takes the lowest free number, which is this one once those below it are open.
        // The descriptor stays open for the life of the process, as the one it stands in for would.
        if (is_closed(number)) std::ignore = ::open(null_device, O_RDWR);
    }
}

}  // namespace kelvora::platform
