#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/pixel_screen.h"

namespace kelvora::test {

/// An X server of its own (Xvfb), and a user at the one window that a program opens on it. Start
/// the program in a terminal_session with `{.environment = {desktop.setting()}}`, and wait with
/// that session's wait_until: first for has_window(), then for what the window is to show.
class virtual_desktop {
public:
    virtual_desktop();
    ~virtual_desktop();
    virtual_desktop(const virtual_desktop&) = delete;
    virtual_desktop& operator=(const virtual_desktop&) = delete;

    /// "DISPLAY=:n"
    const std::string& setting() const { return setting_; }
    bool has_window() const { return window().has_value(); }

    /// The colour at the middle of each pixel of a picture in video mode `mode`, row after row.
    /// Empty without a window.
    std::vector<platform::rgb> pixels(int mode) const;
    std::optional<platform::rgb> colour_at(int mode, platform::point where) const;
    /// Whether the window has these very pixels.
    bool shows(const platform::pixel_screen& picture) const;

    /// Keys by their X names: {"a", "Return", "ctrl+Left"}.
    void type(const std::vector<std::string>& keys) const;
    /// The left button, at a pixel of a picture in video mode `mode`.
    void press(int mode, platform::point where) const;
    void release(int mode, platform::point where) const;
    void click(int mode, platform::point where) const;
    /// Runs an xdotool command on the window: `control("windowsize", {"800", "600"})`.
    void control(const std::string& command, const std::vector<std::string>& arguments = {}) const;
    /// As a window manager does when the user clicks the window's cross.
    void close_window() const;

private:
    void run(std::vector<std::string> command) const;
    std::optional<unsigned long> window() const;
    void point_at(int mode, platform::point where) const;

    int server_ = 0;
    std::string setting_;
};

}  // namespace kelvora::test
