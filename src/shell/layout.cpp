/*
 * Keeps the places of the three consultation windows in a small text file of twelve numbers, four
 * for each window. savelayout writes the boxes in the order dialog, rules, results, and readlayout
 * takes them back in that same order, so the two have to change together.
 */
#include "shell/layout.h"

#include "base/numbers.h"
#include "platform/text_stream.h"
#include "shell/terms.h"

namespace kelvora::shell {
namespace {

constexpr std::string_view layout_file = "klv.cnf";
constexpr std::size_t longest_layout_file = 1024;

/// Takes four numbers off the front of `text`.
std::optional<box> take_box(std::string_view& text) {
    box taken;
    for (int* edge : {&taken.top, &taken.left, &taken.bottom, &taken.right}) {
        // A number too large for int is clamped below rather than wrapped, and the check of the
        // finished box then decides on it.
        const auto number = base::integer_prefix(text);
        if (number.length == 0) return std::nullopt;
        *edge = base::saturate<int>(number.value);
        text.remove_prefix(number.length);
    }
    // Edges count from 0 and are inclusive: a bottom of 22 can pass, while 23 reaches into the
    // status window and is refused.
    if (!winlib::is_usable_box(taken, wopenflags) || !consultation_area.encloses(taken)) {
        return std::nullopt;
    }
    return taken;
}

}  // namespace

layout readlayout(platform::file_system& files) {
    const auto source = platform::try_open(files, layout_file, platform::open_mode::read);
    if (!source) return {};
    const std::string contents = platform::read_bytes(*source, 0, longest_layout_file);

    std::string_view rest = contents;
    const auto dialog = take_box(rest);
    const auto rules = take_box(rest);
    const auto results = take_box(rest);
    // One missing or refused box discards all three, so saved and standard boxes are never mixed.
    return dialog && rules && results ? layout{*dialog, *rules, *results} : layout{};
}

void savelayout(platform::file_system& files, const layout& boxes) {
    std::string text;
    for (const box& b : {boxes.dialog, boxes.rules, boxes.results}) {
        text += base::format("%d %d %d %d\n", b.top, b.left, b.bottom, b.right);
    }
    platform::replace_file(files, layout_file, platform::to_file_text(text));
}

}  // namespace kelvora::shell
