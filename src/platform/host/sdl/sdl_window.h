#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/events.h"
#include "platform/host/sdl/sdl_library.h"
#include "platform/pixel_screen.h"

namespace kelvora::platform {

/// SDL2 from its start to its end, with one window. All of it must happen on one thread.
class sdl_window {
public:
    /// Opens a window of a size that suits the mode, if there is a desktop.
    sdl_window(const sdl_library& sdl, const graphics_mode& mode);
    sdl_window(const sdl_window&) = delete;
    sdl_window& operator=(const sdl_window&) = delete;
    ~sdl_window() { sdl_.Quit(); }

    bool is_open() const { return window_ != nullptr; }
    void show(const pixel_screen& picture);

    /// Repaints if that is what happened, and returns what it means as input.
    std::vector<event> handle(const SDL_Event& happened);

private:
    void paint();
    std::vector<event> key_pressed(const SDL_Keysym& pressed);
    std::vector<event> text_typed(std::string_view text) const;
    mouse_state mouse_at(int x, int y, bool pressed) const;

    const sdl_library& sdl_;
    SDL_Window* window_ = nullptr;
    graphics_mode mode_;
    std::vector<std::uint32_t> colours_;
    /// Where in the window the picture is.
    SDL_Rect frame_{0, 0, 1, 1};
    /// The last key has been passed on, so the text that it also types must not be.
    bool key_taken_ = false;
};

}  // namespace kelvora::platform
