// SDL cannot wait for its events and for a file descriptor at once. So the window has a thread of
// its own, and both that and the program sleep until they are needed.

#include <sys/eventfd.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/host/picture_window.h"
#include "platform/host/posix.h"
#include "platform/host/sdl/sdl_window.h"

namespace kelvora::platform {
namespace {

/// How long a desktop that does not answer may hold up the program's end.
constexpr std::chrono::seconds patience{1};

void hang_up() {
    ::kill(::getpid(), SIGHUP);
}

/// Xlib calls this when the connection breaks, and would end the process on the spot if it
/// returned.
int on_connection_lost(void* /*display*/) {
    if (::gettid() == ::getpid()) ::_exit(128 + SIGHUP);
    hang_up();
    for (;;) ::pause();
}

/// Xlib would also end the process over a request to a window that has just been destroyed.
int on_request_refused(void* /*display*/, void* /*error*/) {
    return 0;
}

template <typename Handler>
void set_xlib_handler(const sdl_library& sdl, const char* setter, Handler handler) {
    if (void* set = sdl.find(setter)) reinterpret_cast<Handler (*)(Handler)>(set)(handler);
}

/// What passes between the two threads.
class mailbox {
public:
    const sdl_library sdl{};
    std::promise<bool> opened;
    std::promise<void> closed;

    int fd() const { return arrivals_.get(); }

    void post_picture(const pixel_screen& picture) {
        const std::scoped_lock lock(mutex_);
        if (!std::exchange(picture_, picture)) wake_window();
    }
    std::optional<pixel_screen> take_picture() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(picture_, std::nullopt);
    }

    void post_event(const event& input) {
        const std::scoped_lock lock(mutex_);
        events_.push_back(input);
        ::eventfd_write(fd(), 1);
    }
    std::optional<event> take_event() {
        const std::scoped_lock lock(mutex_);
        if (events_.empty()) return std::nullopt;
        eventfd_t one = 0;
        ::eventfd_read(fd(), &one);
        const event input = events_.front();
        events_.pop_front();
        return input;
    }

    void ask_to_close() {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
        wake_window();
    }
    bool closing() {
        const std::scoped_lock lock(mutex_);
        return closing_;
    }

private:
    /// Called with the lock held, so that the other thread cannot shut SDL down meanwhile.
    void wake_window() const {
        SDL_Event wake{.type = SDL_USEREVENT};
        sdl.PushEvent(&wake);
    }

    descriptor arrivals_{::eventfd(0, EFD_SEMAPHORE | EFD_NONBLOCK | EFD_CLOEXEC)};
    std::mutex mutex_;
    std::optional<pixel_screen> picture_;
    std::deque<event> events_;
    bool closing_ = false;
};

void serve_window(mailbox& mail, const graphics_mode& mode) {
    // Set before SDL starts, which passes errors on to them and puts them back when it ends. Set
    // later, they would be replaced by Xlib's own while SDL closes its connections, and a wake-up
    // sent just before the window went would end the process.
    set_xlib_handler(mail.sdl, "XSetIOErrorHandler", on_connection_lost);
    set_xlib_handler(mail.sdl, "XSetErrorHandler", on_request_refused);
    sdl_window window(mail.sdl, mode);
    mail.opened.set_value(window.is_open());
    if (!window.is_open()) return;

    while (!mail.closing()) {
        if (const auto picture = mail.take_picture()) window.show(*picture);
        SDL_Event happened{};
        if (mail.sdl.WaitEvent(&happened) == 0 || happened.type == SDL_QUIT) hang_up();
        for (const event& input : window.handle(happened)) mail.post_event(input);
    }
}

/// The new thread blocks every signal, which leaves them all to the program.
std::thread start_thread(const std::shared_ptr<mailbox>& mail, const graphics_mode& mode) {
    sigset_t all;
    sigset_t before;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread started([mail, mode] {
        serve_window(*mail, mode);
        mail->closed.set_value();
    });
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started;
}

class threaded_window final : public picture_window {
public:
    threaded_window(std::shared_ptr<mailbox> mail, const graphics_mode& mode)
        : mail_(std::move(mail)),
          thread_(start_thread(mail_, mode)),
          is_open_(mail_->opened.get_future().get()) {}

    ~threaded_window() override {
        if (is_open_) mail_->ask_to_close();
        if (mail_->closed.get_future().wait_for(patience) == std::future_status::ready) {
            thread_.join();
        } else {
            thread_.detach();
        }
    }

    bool is_open() const { return is_open_; }
    void show(const pixel_screen& picture) override { mail_->post_picture(picture); }
    int fd() const override { return mail_->fd(); }
    std::optional<event> take_event() override { return mail_->take_event(); }

private:
    std::shared_ptr<mailbox> mail_;
    std::thread thread_;
    bool is_open_;
};

}  // namespace

std::unique_ptr<picture_window> open_picture_window(const graphics_mode& mode) {
    if (environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty()) return nullptr;
    auto mail = std::make_shared<mailbox>();
    if (!mail->sdl.usable() || mail->fd() < 0) return nullptr;
    auto window = std::make_unique<threaded_window>(std::move(mail), mode);
    if (!window->is_open()) return nullptr;
    return window;
}

}  // namespace kelvora::platform
