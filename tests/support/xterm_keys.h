#pragma once

#include <string>

#include "platform/keys.h"

namespace kelvora::test {

/// The bytes that xterm sends for a key.
std::string xterm_bytes(platform::keycode code);

}  // namespace kelvora::test
