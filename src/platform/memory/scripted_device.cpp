#include "platform/memory/scripted_device.h"

#include <array>

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvora::platform {
namespace {

struct named_key {
    std::string_view name;
    keycode code;
};

constexpr std::array<named_key, 16> named_keys{{
    {"Enter", key::enter},
    {"Esc", key::escape},
    {"Tab", key::tab},
    {"Backspace", key::backspace},
    {"Up", key::up},
    {"Down", key::down},
    {"Left", key::left},
    {"Right", key::right},
    {"Home", key::home},
    {"End", key::end},
    {"PgUp", key::page_up},
    {"PgDn", key::page_down},
    {"Ins", key::insert},
    {"Del", key::del},
    {"PrtSc", key::print_screen},
    {"F12", key::f12},
}};

std::optional<keycode> plain_key(std::string_view name) {
    for (const named_key& known : named_keys) {
        if (known.name == name) return known.code;
    }
    const std::int64_t n =
        name.starts_with('F') ? base::parse_integer(name.substr(1)).value_or(0) : 0;
    if (n < 1 || n > 10) return std::nullopt;
    return key::f(static_cast<int>(n));
}

std::optional<keycode> key_named(std::string_view name) {
    const modifiers held{.shift = name.starts_with("Shift-"),
                         .ctrl = name.starts_with("Ctrl-"),
                         .alt = name.starts_with("Alt-")};
    if (held == modifiers{}) return plain_key(name);
    name.remove_prefix(name.find('-') + 1);
    const auto plain = name.size() == 1 ? std::optional<keycode>(name[0]) : plain_key(name);
    return plain ? std::optional(with_modifiers(*plain, held)) : std::nullopt;
}

bool always() {
    return true;
}

bool never() {
    return false;
}

mouse_state exactly_at(point where, bool pressed) {
    return {where, {where.x, where.y, where.x, where.y}, pressed};
}

}  // namespace

std::vector<keycode> parse_keys(std::string_view text) {
    std::vector<keycode> codes;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        const auto named =
            close != std::string_view::npos ? key_named(text.substr(1, close - 1)) : std::nullopt;
        codes.push_back(named.value_or(static_cast<unsigned char>(text.front())));
        text.remove_prefix(named ? close + 1 : 1);
    }
    return codes;
}

scripted_device& scripted_device::type(std::string_view keys) {
    for (const keycode code : parse_keys(keys)) type(code);
    return *this;
}

scripted_device& scripted_device::type(keycode code) {
    steps_.push_back({.input = key_event{code}, .open_to_polls = never});
    return *this;
}

scripted_device& scripted_device::paste(std::string_view text) {
    for (const char c : text) {
        const keycode code = c == '\n' ? key::enter : static_cast<unsigned char>(c);
        steps_.push_back({.input = key_event{code, true}, .open_to_polls = never});
    }
    return *this;
}

scripted_device& scripted_device::type_ahead(std::string_view keys) {
    for (const keycode code : parse_keys(keys)) {
        steps_.push_back({.input = key_event{code}, .open_to_polls = always});
    }
    return *this;
}

scripted_device& scripted_device::mouse(const mouse_state& state) {
    steps_.push_back({.input = state, .open_to_polls = always});
    return *this;
}

scripted_device& scripted_device::press(point where) {
    return mouse(exactly_at(where, true));
}

scripted_device& scripted_device::release(point where) {
    return mouse(exactly_at(where, false));
}

scripted_device& scripted_device::click(point where) {
    return press(where).release(where);
}

scripted_device& scripted_device::on_wait(std::function<void()> action) {
    steps_.push_back({.action = std::move(action), .open_to_polls = never});
    return *this;
}

scripted_device& scripted_device::until(std::function<bool()> ready) {
    steps_.push_back({.open_to_polls = std::move(ready)});
    return *this;
}

scripted_device& scripted_device::after_polls(int count) {
    return until([count]() mutable { return count-- <= 0; });
}

std::optional<event> scripted_device::take_step() {
    const step next = std::move(steps_.front());
    steps_.pop_front();
    vain_polls_ = 0;
    if (next.action) next.action();
    return next.input;
}

std::optional<event> scripted_device::poll_event() {
    while (!steps_.empty() && steps_.front().open_to_polls()) {
        if (auto input = take_step()) return input;
    }
    if (++vain_polls_ > patience) throw base::program_exit{1, "still polling after the script"};
    return std::nullopt;
}

event scripted_device::wait_event() {
    while (!steps_.empty()) {
        if (const auto input = take_step()) return *input;
    }
    end_by_lack_of_input();
}

duration scripted_device::now() {
    return clock_ += frame_time;
}

}  // namespace kelvora::platform
