#pragma once

#include <memory>
#include <optional>

#include "platform/events.h"
#include "platform/pixel_screen.h"

namespace kelvora::platform {

/// A window on the desktop that shows a picture, open for as long as this lives. When the user
/// closes it, the process gets SIGHUP.
class picture_window {
public:
    virtual ~picture_window() = default;

    virtual void show(const pixel_screen& picture) = 0;

    /// Readable while take_event has something to give.
    virtual int fd() const = 0;
    virtual std::optional<event> take_event() = 0;
};

/// Null when there is no desktop, or no SDL2 now or when the program was built.
std::unique_ptr<picture_window> open_picture_window(const graphics_mode& mode);

}  // namespace kelvora::platform
