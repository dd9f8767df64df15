/*
 * Runs SDL's video part with one resizable window and turns what happens there into the program's
 * events. show converts a picture to 32-bit colours and keeps them, so that paint can draw them
 * again when the window is uncovered or resized. paint also records the frame it draws into, which
 * mouse_at needs to turn window positions back into picture pixels. A key press and the text it
 * types arrive as separate events, and key_taken_ links them so that one press does not count
 * twice.
 */
#include "platform/host/sdl/sdl_window.h"

#include <algorithm>
#include <array>

#include "platform/host/posix.h"
#include "platform/host/sdl/sdl_keys.h"

namespace kelvora::platform {
namespace {

constexpr const char* title = "Kelvora";
constexpr int narrowest_window = 640;
constexpr int title_bar_height = 40;

constexpr int height_for(int width) {
    return width * 3 / 4;
}

/// Without a desktop SDL would take over the console, or draw where nobody looks.
bool start_video(const sdl_library& sdl) {
    // SDL picks its video driver during Init, so this hint has to be set before it.
    sdl.SetHint("SDL_VIDEODRIVER", environment("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland");
    sdl.SetHint("SDL_NO_SIGNAL_HANDLERS", "1");
    sdl.SetHint("SDL_VIDEO_ALLOW_SCREENSAVER", "1");
    sdl.SetHint("SDL_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR", "0");
    sdl.SetHint("SDL_MOUSE_FOCUS_CLICKTHROUGH", "1");
    if (sdl.Init(SDL_INIT_VIDEO) != 0) return false;

    const std::string_view driver = sdl.GetCurrentVideoDriver();
    // X11 takes pixels as they are, which saves loading a 3D driver.
    if (driver == "x11") sdl.SetHint("SDL_FRAMEBUFFER_ACCELERATION", "0");
    return driver == "x11" || driver == "wayland";
}

/// A whole multiple of the mode's width, so that all upright strokes are equally thick.
int window_width(const sdl_library& sdl, const graphics_mode& mode) {
    const int width = std::max(mode.width, narrowest_window);
    SDL_Rect room{};
    sdl.GetDisplayUsableBounds(0, &room);
    // With 1920 x 1040 of room and a width of 640, 3 windows fit across but only (1040 - 40) / 480
    // = 2 down, so the window becomes 1280 x 960.
    const int times = std::min(room.w / width, (room.h - title_bar_height) / height_for(width));
    // If the bounds could not be read, room stays zero and the lower limit still gives a window of
    // single size.
    return width * std::clamp(times, 1, 2);
}

/// The largest rectangle of 4:3 in the middle of the window.
SDL_Rect frame_in(const SDL_Surface& window) {
    // A window of 1000 x 600 gives a frame of 800 x 600 with 100 pixels free on either side. The
    // minimum of 1 keeps unscale from dividing by zero in a tiny window.
    const int width = std::max(std::min(window.w, window.h * 4 / 3), 1);
    const int height = std::max(height_for(width), 1);
    return {(window.w - width) / 2, (window.h - height) / 2, width, height};
}

/// The pixel of the picture that is shown at the middle of one of the window.
int unscale(int offset, int shown_size, int size) {
    // Doubling both sides allows for the half pixel in whole numbers. With 320 pixels shown across
    // 640, offset 3 gives 7 * 320 / 1280 = 1. Offsets outside the frame count as its nearest edge,
    // so the result stays within the picture.
    return (2 * std::clamp(offset, 0, shown_size - 1) + 1) * size / (2 * shown_size);
}

}  // namespace

sdl_window::sdl_window(const sdl_library& sdl, const graphics_mode& mode) : sdl_(sdl), mode_(mode) {
    if (!start_video(sdl)) return;
    const int width = window_width(sdl, mode);
    window_ = sdl.CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height_for(width), SDL_WINDOW_RESIZABLE);
    // A window that cannot be drawn on counts as not open. The destructor's Quit runs in either
    // case.
    if (window_ && !sdl.GetWindowSurface(window_)) window_ = nullptr;
}

void sdl_window::show(const pixel_screen& picture) {
    mode_ = picture.mode();
    // There is an entry for every value a byte can have, so no pixel can index past the end;
    // colours beyond the mode's count are black.
    std::array<std::uint32_t, 256> palette{};
    for (int i = 0; i < mode_.colours; ++i) {
        const rgb colour = picture.palette(i);
        // This order, with red in the highest of the three bytes, is the one that
        // SDL_PIXELFORMAT_RGB888 names in paint.
        palette[i] = colour.red << 16 | colour.green << 8 | colour.blue;
    }
    colours_.resize(static_cast<std::size_t>(mode_.width) * mode_.height);
    auto next = colours_.begin();
    for (int y = 0; y < mode_.height; ++y) {
        for (const std::uint8_t pixel : picture.row(y)) *next++ = palette[pixel];
    }
    paint();
}

void sdl_window::paint() {
    // Fetched anew each time, because resizing the window makes the earlier surface invalid.
    SDL_Surface* target = sdl_.GetWindowSurface(window_);
    if (!target || colours_.empty()) return;
    frame_ = frame_in(*target);
    // Blackens the bars beside or above and below the frame, which may still show an earlier
    // size's picture.
    if (frame_.w != target->w || frame_.h != target->h) sdl_.FillRect(target, nullptr, 0);

    constexpr int pixel_bytes = sizeof(std::uint32_t);
    // The surface only borrows the pixels of colours_, so freeing it leaves them for the next
    // repaint.
    SDL_Surface* source = sdl_.CreateRGBSurfaceWithFormatFrom(
        colours_.data(), mode_.width, mode_.height, 8 * pixel_bytes, mode_.width * pixel_bytes,
        SDL_PIXELFORMAT_RGB888);
    // The blit writes the clipped rectangle back into its argument; a copy keeps frame_ intact for
    // mouse_at.
    SDL_Rect painted = frame_;
    sdl_.UpperBlitScaled(source, nullptr, target, &painted);
    sdl_.FreeSurface(source);
    sdl_.UpdateWindowSurface(window_);
}

std::vector<event> sdl_window::handle(const SDL_Event& happened) {
    switch (happened.type) {
    case SDL_KEYDOWN: return key_pressed(happened.key.keysym);
    case SDL_TEXTINPUT: return text_typed(happened.text.text);
    case SDL_KEYUP: key_taken_ = false; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (happened.button.button != SDL_BUTTON_LEFT) break;
        return {
            mouse_at(happened.button.x, happened.button.y, happened.type == SDL_MOUSEBUTTONDOWN)};
    case SDL_MOUSEMOTION:
        // Movement matters only as a drag with the left button held.
        if ((happened.motion.state & SDL_BUTTON_LMASK) == 0) break;
        return {mouse_at(happened.motion.x, happened.motion.y, true)};
    case SDL_WINDOWEVENT:
        if (happened.window.event == SDL_WINDOWEVENT_EXPOSED ||
            happened.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            paint();
        }
        break;
    default: break;
    }
    return {};
}

std::vector<event> sdl_window::key_pressed(const SDL_Keysym& pressed) {
    const std::optional<keycode> code = key_of(pressed);
    // Must be set before the text event of the same press arrives, since text_typed relies on it.
    // A press without a code clears it and lets the text through.
    key_taken_ = code.has_value();
    if (!code) return {};
    return {key_event{*code}};
}

std::vector<event> sdl_window::text_typed(std::string_view text) const {
    if (key_taken_) return {};
    std::vector<event> typed;
    for (const keycode code : keys_of(text)) typed.emplace_back(key_event{code});
    return typed;
}

mouse_state sdl_window::mouse_at(int x, int y, bool pressed) const {
    // The frame's corner is taken off first. A position in the left bar turns negative, and
    // unscale moves it to column 0.
    const point where{unscale(x - frame_.x, frame_.w, mode_.width),
                      unscale(y - frame_.y, frame_.h, mode_.height)};
    return {where, {where.x, where.y, where.x, where.y}, pressed};
}

}  // namespace kelvora::platform
