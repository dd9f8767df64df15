#pragma once

// Breaking a paragraph into lines between the margins.

#include <optional>
#include <string>
#include <string_view>

#include "klve/settings.h"

namespace kelvora::klve {

/// How much of a paragraph goes on one line.
struct linefit {
    std::size_t bytes = 0;
    /// With the blanks after the last word, but without a hard return.
    int columns = 0;
    /// The line reaches the paragraph's hard return, or a print command, which ends it too.
    bool last = false;
};

/// Fits words of `paragraph` into `width` columns. A word must fit together with the blanks or the
/// hard return after it; only the first is taken however wide it is.
linefit fitline(std::string_view paragraph, int width);

/// The formatted form of the fitted bytes: indented, with a soft return in place of the last blank,
/// and justified if that is wanted. Padding and soft returns of an earlier layout go.
std::string emitline(std::string_view fitted, int columns, const edit_settings& settings);

/// Spreads `count` bytes of padding over the gaps between the words of a line; the first gap gets
/// none and the last ones get what is left over. Nothing if there is no gap to widen.
std::optional<std::string> justify(std::string_view line, int count);

}  // namespace kelvora::klve
