/*
 * Starts an X server as a child process and plays the user in front of it. Xlib finds the window,
 * reads its colours and asks it to close, while xdotool, run as a separate command, moves the
 * pointer and sends keys. Positions in a picture pass through to_window both for reading and for
 * pointing, so the two agree on where a pixel lies. The DISPLAY setting that the constructor makes
 * is how connections and commands reach the server.
 */
#include "support/virtual_desktop.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <memory>
#include <span>
#include <stdexcept>

#include "support/child_process.h"
#include "support/host_files.h"

// Last, because its macros have everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvora::test {
namespace {

using platform::point;
using platform::rgb;

using connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

// Replaces Xlib's default handler, which ends the process on an error such as BadWindow. The
// handler holds for the whole process, not for one connection.
connection connect(const std::string& setting) {
    // The window may go at any moment, which is no reason to end the tests.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Only what follows the '=' names the display: "DISPLAY=:5" gives ":5".
    return {XOpenDisplay(setting.substr(setting.find('=') + 1).c_str()), XCloseDisplay};
}

// If the query fails because the window has gone, the zeros stay, and a map_state of 0 is
// IsUnmapped, so window() passes over it.
XWindowAttributes attributes_of(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes;
}

/// Where the middle of a picture's pixel is in a window that centres the picture at 4:3.
point to_window(const XWindowAttributes& window, const platform::graphics_mode& mode, point pixel) {
    // A window of 1000x600 holds a picture of 800x600 with 100 columns free on either side. In a
    // mode 320 pixels wide, pixel 0 then lands at x = 100 + 800 / 640 = 101.
    const int width = std::min(window.width, window.height * 4 / 3);
    const int height = width * 3 / 4;
    return {(window.width - width) / 2 + (2 * pixel.x + 1) * width / (2 * mode.width),
            (window.height - height) / 2 + (2 * pixel.y + 1) * height / (2 * mode.height)};
}

platform::graphics_mode mode_of(int number) {
    return platform::find_graphics_mode(number).value();
}

}  // namespace

virtual_desktop::virtual_desktop() {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    server_ = ::fork();
    if (server_ == 0) {
        // It complains of every display that it finds taken.
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
        // Without -noreset the server would reset when its last client leaves, and the connections
        // made here are short.
        become({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1024x768x24",
                "-nolisten", "tcp", "-noreset"},
               "/");
    }
    ::close(ends[1]);
    // The server picks a free display, and writes its number once it is ready.
    std::string number;
    // The parent has closed its own writing end, so if the server dies before it writes, read()
    // returns 0 and the number stays empty.
    for (char c = 0; ::read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
    ::close(ends[0]);
    if (number.empty()) throw std::runtime_error("Xvfb does not start");
    setting_ = "DISPLAY=:" + number;
}

virtual_desktop::~virtual_desktop() {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}

// Going through env gives DISPLAY to this command alone and leaves the environment of the tests as
// it was.
void virtual_desktop::run(std::vector<std::string> command) const {
    command.insert(command.begin(), {"env", setting_});
    const command_result result = run_command(command, "/");
    if (result.exit_code != 0) throw std::runtime_error("xdotool failed: " + result.err);
}

std::optional<unsigned long> virtual_desktop::window() const {
    const connection display = connect(setting_);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
    const std::unique_ptr<Window, decltype(&XFree)> owned(children, XFree);
    // XQueryTree lists the root's children from the bottom of the stack up, so the lowest viewable
    // one is taken.
    for (const Window child : std::span(children, count)) {
        if (attributes_of(display.get(), child).map_state == IsViewable) return child;
    }
    return std::nullopt;
}

std::vector<rgb> virtual_desktop::pixels(int mode) const {
    const auto id = window();
    if (!id) return {};
    const connection display = connect(setting_);
    const XWindowAttributes size = attributes_of(display.get(), *id);
    XImage* image =
        XGetImage(display.get(), *id, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image) return {};

    const platform::graphics_mode shown = mode_of(mode);
    std::vector<rgb> colours;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const point at = to_window(size, shown, {x, y});
            const unsigned long value = XGetPixel(image, at.x, at.y);
            // The pixels of the 24-bit screen are 0xRRGGBB: 0xFF8000 gives red 255, green 128 and
            // blue 0.
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(value >> shift); };
            colours.push_back({byte(16), byte(8), byte(0)});
        }
    }
    XDestroyImage(image);
    return colours;
}

std::optional<rgb> virtual_desktop::colour_at(int mode, point where) const {
    const std::vector<rgb> colours = pixels(mode);
    if (colours.empty()) return std::nullopt;
    // In a mode 320 pixels wide, {5, 2} is entry 2 * 320 + 5 = 645.
    return colours.at(where.y * mode_of(mode).width + where.x);
}

// Compares colours rather than palette numbers, so two entries with the same colour count as
// equal. Without a window pixels() is empty, which matches no picture that has pixels.
bool virtual_desktop::shows(const platform::pixel_screen& picture) const {
    std::vector<rgb> wanted;
    for (int y = 0; y < picture.mode().height; ++y) {
        for (const std::uint8_t pixel : picture.row(y)) wanted.push_back(picture.palette(pixel));
    }
    return pixels(picture.mode().number) == wanted;
}

// The window's number goes right after the command, before the arguments. Without a window,
// value() throws.
void virtual_desktop::control(const std::string& command,
                              const std::vector<std::string>& arguments) const {
    std::vector<std::string> words{"xdotool", command, std::to_string(window().value())};
    words.insert(words.end(), arguments.begin(), arguments.end());
    run(words);
}

void virtual_desktop::type(const std::vector<std::string>& keys) const {
    // xdotool sends keys to whichever window has the focus, and no window manager runs here to
    // give it.
    control("windowfocus");
    std::vector<std::string> words{"xdotool", "key"};
    words.insert(words.end(), keys.begin(), keys.end());
    run(words);
}

void virtual_desktop::point_at(int mode, point where) const {
    const Window id = window().value();
    const point at = to_window(attributes_of(connect(setting_).get(), id), mode_of(mode), where);
    run({"xdotool", "mousemove", "--window", std::to_string(id), std::to_string(at.x),
         std::to_string(at.y)});
}

void virtual_desktop::press(int mode, point where) const {
    point_at(mode, where);
    run({"xdotool", "mousedown", "1"});
}

void virtual_desktop::release(int mode, point where) const {
    point_at(mode, where);
    run({"xdotool", "mouseup", "1"});
}

void virtual_desktop::click(int mode, point where) const {
    point_at(mode, where);
    run({"xdotool", "click", "1"});
}

void virtual_desktop::close_window() const {
    const connection display = connect(setting_);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window().value();
    request.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // An empty event mask sends the message to the client that created the window. It leaves
    // Xlib's buffer at the latest when the connection closes at the end of this function.
    XSendEvent(display.get(), request.xclient.window, False, NoEventMask, &request);
}

}  // namespace kelvora::test
