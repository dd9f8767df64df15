/*
 * Ties a window on the window stack to the lifetime of a C++ object. Constructing a popup opens
 * the window or throws, the write and clear methods pass its number to the stack, and destruction
 * closes it, also when an exception passes through.
 */
#pragma once

#include <string_view>

#include "base/errors.h"
#include "shell/terms.h"

namespace kelvora::shell {

class no_window_error : public base::fatal_error {
public:
    no_window_error()
        : fatal_error(
              "a window cannot be opened: it does not fit the screen, or too many are open") {}
};

/// Opens a window, or throws no_window_error.
window_number open_window(winlib::window_stack& windows, const winlib::window_options& options);

/// A window that is open as long as this object lives.
class popup {
public:
    // If open_window throws, the object was never constructed, so the destructor does not run and
    // no window is closed.
    popup(winlib::window_stack& windows, const winlib::window_options& options)
        : windows_(windows), number_(open_window(windows, options)) {}
    ~popup() { windows_.winclose(number_); }
    // A copy would close the same window number a second time.
    popup(const popup&) = delete;
    popup& operator=(const popup&) = delete;

    window_number number() const { return number_; }

    void write(std::string_view text, attribute attr = popup_attribute) const {
        windows_.winputs(number_, text, attr);
    }
    void write_at(position where, std::string_view text, attribute attr) const {
        windows_.winputsatattr(number_, where, text, attr);
    }
    void clear_rest_of_row() const { windows_.winclreol(number_); }
    void clear(attribute attr) const { windows_.winclear(number_, attr); }

private:
    winlib::window_stack& windows_;
    window_number number_;
};

}  // namespace kelvora::shell
