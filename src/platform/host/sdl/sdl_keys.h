#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace kelvora::platform {

/// The code of a key that was pressed; nothing for one that types text, which follows by itself.
std::optional<keycode> key_of(const SDL_Keysym& pressed);

/// The characters of a UTF-8 text that code page 437 has.
std::vector<keycode> keys_of(std::string_view text);

}  // namespace kelvora::platform
