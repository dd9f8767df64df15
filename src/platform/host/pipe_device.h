#pragma once

#include "platform/console_device.h"
#include "platform/host/posix.h"

namespace kelvora::platform {

/// The console when there is no terminal. Nothing is drawn and no key is ever waiting; a program
/// that waits gets the next byte of standard input. A line end is Enter, and a NUL makes the byte
/// after it a scan code.
class pipe_device final : public console_device {
public:
    features describe() const override { return {}; }
    void present(const text_screen& /*screen*/) override {}
    void present(const pixel_screen& /*screen*/) override {}
    std::optional<event> poll_event() override { return std::nullopt; }
    event wait_event() override;
    void report_mouse(bool /*on*/) override {}
    void ring_bell() override {}
    duration now() override { return coarse_clock(); }
    void sleep(duration /*time*/) override {}
    void release() override {}

private:
    bool after_carriage_return_ = false;
};

}  // namespace kelvora::platform
