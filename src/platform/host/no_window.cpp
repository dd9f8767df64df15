// Takes the place of the folder sdl/ in a build without SDL2.

#include "platform/host/picture_window.h"

namespace kelvora::platform {

std::unique_ptr<picture_window> open_picture_window(const graphics_mode& /*mode*/) {
    return nullptr;
}

}  // namespace kelvora::platform
