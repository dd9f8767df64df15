#pragma once

#include "platform/file_system.h"
#include "platform/geometry.h"

namespace kelvora::shell {

/// The screen above the status window's two rows, where every other window of the shell stays.
inline constexpr platform::box consultation_area{0, 0, 22, 79};

/// Where the three windows of a consultation are, borders included.
struct layout {
    platform::box dialog{0, 0, 11, 79};
    platform::box rules{12, 0, 22, 40};
    platform::box results{12, 41, 22, 79};
};

/// The layout saved in the current directory; the standard one if there is none that can be used.
layout readlayout(platform::file_system& files);

/// A file_error leaves the layout that was saved before.
void savelayout(platform::file_system& files, const layout& boxes);

}  // namespace kelvora::shell
