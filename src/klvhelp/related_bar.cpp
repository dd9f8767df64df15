/*
 * Keeps a list of names with at most one of them picked, and draws as many as fit on one row. A
 * new pick goes through pick(), which also moves the first name shown to follow it. Drawing
 * changes nothing and measures with the same width function, so scrolling and drawing agree on
 * what fits.
 */
#include "klvhelp/related_bar.h"

#include <algorithm>

#include "klvhelp/help_format.h"

namespace kelvora::klvhelp {
namespace {

namespace key = platform::key;

constexpr int bar_row = 3;
constexpr int first_column = 12;
constexpr int bar_width = 67;
constexpr int gap = 2;

constexpr caption label{3, bar_row, "Related:"};
constexpr caption more_to_the_left{first_column - 1, bar_row, "\xAE"};
constexpr caption more_to_the_right{first_column + bar_width, bar_row, "\xAF"};

}  // namespace

void related_bar::AddBackLink(const std::string& PrevTopic) {
    const auto item =
        static_cast<int>(std::ranges::find(RelatedItem, PrevTopic) - RelatedItem.begin());
    // The index equals the count when the search finds nothing. Adding the name makes that same
    // index the last one, so pick() selects it; without the addition it goes on meaning no pick.
    if (item == RelatedCount() && RelatedItem.size() < max_related && !PrevTopic.empty()) {
        RelatedItem.push_back(PrevTopic);
    }
    pick(item);
}

void related_bar::move(platform::keycode key) {
    if (RelatedItem.empty()) return;
    const int last = RelatedCount() - 1;
    // With nothing picked PickedRelated is last + 1, so Left goes to the last name and Right to
    // the first.
    if (key == key::left) pick(PickedRelated == 0 ? last : PickedRelated - 1);
    if (key == key::right) pick(PickedRelated >= last ? 0 : PickedRelated + 1);
    if (key == key::ctrl_left) pick(0);
    if (key == key::ctrl_right) pick(last);
}

std::optional<std::string> related_bar::picked() const {
    if (PickedRelated == RelatedCount()) return std::nullopt;
    return RelatedItem[PickedRelated];
}

void related_bar::pick(int item) {
    PickedRelated = item;
    if (item == RelatedCount()) return;
    FirstRelated = std::min(FirstRelated, item);
    while (RelatedBarWidth(item) > bar_width) ++FirstRelated;
}

/// The columns that the names take from the first one shown.
int related_bar::RelatedBarWidth(int through) const {
    // There is one gap fewer than names, hence the start at -2: names of 5 and 8 characters give
    // -2 + 7 + 10 = 15.
    int width = -gap;
    for (int item = FirstRelated; item <= through; ++item) {
        width += gap + static_cast<int>(RelatedItem[item].size());
    }
    return width;
}

void related_bar::DrawRelatedBar(help_screen& screen) const {
    const colour_scheme& colours = screen.colours();
    screen.write(label, colours.frame);
    if (FirstRelated > 0) screen.write(more_to_the_left, colours.highlight);

    int x = first_column;
    int item = FirstRelated;
    for (; item < RelatedCount() && RelatedBarWidth(item) <= bar_width; ++item) {
        const platform::attribute attr = item == PickedRelated ? colours.reverse : colours.text;
        x = screen.FastWrite(x, bar_row, RelatedItem[item], attr) + gap;
    }
    if (item < RelatedCount()) screen.write(more_to_the_right, colours.highlight);
}

}  // namespace kelvora::klvhelp
