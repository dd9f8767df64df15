/*
 * Turns a window that fails to open into an exception, so callers always get a number.
 */
#include "shell/popup.h"

namespace kelvora::shell {

window_number open_window(winlib::window_stack& windows, const winlib::window_options& options) {
    const auto opened = windows.winopenset(options);
    if (!opened) throw no_window_error();
    return *opened;
}

}  // namespace kelvora::shell
