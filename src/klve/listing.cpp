/*
 * Lists the files that match a pattern in the text area, one screenful at a time. listpage draws
 * what fits and returns the names still to be shown, and listdir feeds that rest back in until it
 * is empty or the user does not answer yes. An abandoned question or an empty result ends the
 * command without a closing message.
 */
#include "klve/listing.h"

#include <span>
#include <vector>

#include "base/file_name.h"
#include "klve/layout.h"
#include "klve/screen_image.h"

namespace kelvora::klve {
namespace {

constexpr int max_pattern_length = 63;
constexpr int column_width = 16;

/// Shows as many names as fit, and gives the rest. A long name takes several columns.
std::span<const std::string> listpage(platform::text_screen& screen,
                                      std::span<const std::string> names) {
    screen.fill(text_area, {});
    platform::position next{row::first_text, 0};
    for (; !names.empty(); names = names.subspan(1)) {
        const int length = static_cast<int>(names.front().size());
        // A name at column 0 is never moved on, however long it is, so every page takes at least
        // one name and the listing advances.
        if (next.col > 0 && next.col + length > platform::screen_cols) next = {next.row + 1, 0};
        if (next.row == row::first_text + image_rows) break;
        screen.write(next, names.front(), plain);
        // A name of 12 characters takes 16 columns and one of 16 takes 32, so a blank is left
        // between neighbours.
        next.col += (length / column_width + 1) * column_width;
    }
    return names;
}

}  // namespace

void listdir(disk& drives, platform::text_screen& screen, prompts& ask) {
    std::optional<std::string> pattern =
        ask.asktext("Which files do you want to list:  ", max_pattern_length, is_name_character);
    if (!pattern) return;
    // An empty answer thus becomes "*.*", and "AB" becomes "AB*.*".
    if (base::extension_of(*pattern).empty()) *pattern += "*.*";
    const std::vector<std::string> names = drives.attempt(
        *pattern, [&](platform::file_system& files) { return files.list(*pattern); });
    if (names.empty()) return;

    for (auto rest = listpage(screen, names); !rest.empty(); rest = listpage(screen, rest)) {
        if (ask.askyn("There may be more.  Shall I continue listing") != answer::yes) return;
    }
    ask.showerr("Listing completed.");
}

}  // namespace kelvora::klve
