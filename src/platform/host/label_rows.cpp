#include "platform/host/label_rows.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace kelvora::platform {
namespace {

using label_list = std::vector<placed_label>;

/// Texts farther apart are placed where they stand in the picture.
constexpr int most_blanks_kept = 4;

int left_of(const placed_label& placed) {
    return placed.source.area.left;
}

/// Whether nothing is drawn between two labels, such as the sides of two buttons.
bool is_clear_between(const pixel_screen& screen, const rect& before, const rect& after) {
    const int y = std::midpoint(after.top, after.bottom);
    for (int x = before.right + 2; x < after.left; ++x) {
        if (screen.at({x, y}) != screen.at({x - 1, y})) return false;
    }
    return true;
}

void find_phrases(const pixel_screen& screen, label_list& labels) {
    std::ranges::stable_sort(labels, {}, left_of);
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const rect& before = labels[i - 1].source.area;
        const rect& area = labels[i].source.area;
        const int gap = area.left - before.right - 1;
        const int blanks = (2 * gap + area.width()) / (2 * area.width());
        const bool clear = is_clear_between(screen, before, area);
        placed_label& each = labels[i];
        each.lead = blanks == 0 ? 1 : 2;
        each.continues = gap <= area.width() && clear;
        each.spaced_lead = blanks <= most_blanks_kept && clear ? blanks + 1 : each.lead;
    }
}

bool starts_phrase(const placed_label& placed) {
    return !placed.continues && placed.lead > 1;
}

/// Text that starts where text starts in another line too stands in a column of a table, so it
/// keeps its place rather than the blanks in front of it.
void find_columns(std::vector<label_row>& lines) {
    std::map<int, int> lines_starting_at;
    for (const label_row& line : lines) {
        std::set<int> starts;
        for (const placed_label& each : line.labels) {
            if (starts_phrase(each)) starts.insert(left_of(each));
        }
        for (const int left : starts) ++lines_starting_at[left];
    }
    for (label_row& line : lines) {
        for (placed_label& each : line.labels) {
            if (starts_phrase(each) && lines_starting_at[left_of(each)] > 1) {
                each.spaced_lead = each.lead;
            }
        }
    }
}

/// Labels that are level with each other, give or take half their height, make one line.
std::vector<label_row> find_lines(const pixel_screen& screen, const std::vector<label>& labels) {
    std::vector<label_row> lines;
    for (const label& each : labels) {
        const rect shown = each.area.clipped_to(screen.bounds());
        if (lines.empty() ||
            shown.top > std::midpoint(lines.back().pixels.first, lines.back().pixels.last)) {
            lines.push_back({.pixels = {shown.top, shown.bottom}});
        }
        lines.back().labels.push_back({.source = each});
    }
    for (label_row& line : lines) find_phrases(screen, line.labels);
    find_columns(lines);
    return lines;
}

int columns_needed(const label_list& labels) {
    int cols = 1 - labels.front().lead;
    for (const placed_label& each : labels) cols += each.lead;
    return cols;
}

/// Where the row that begins at `first` ends: between two words if possible.
label_list::const_iterator end_of_row(label_list::const_iterator first,
                                      label_list::const_iterator last, int cols) {
    auto word = first;
    int used = 1;
    for (auto next = first + 1; next != last; ++next) {
        if (next->lead > 1) word = next;
        used += next->lead;
        if (used > cols) return word == first ? next : word;
    }
    return last;
}

std::vector<label_row> wrap(const std::vector<label_row>& lines, int cols) {
    std::vector<label_row> rows;
    for (const label_row& line : lines) {
        for (auto first = line.labels.begin(); first != line.labels.end();) {
            const auto last = end_of_row(first, line.labels.end(), cols);
            rows.push_back({line.pixels, {first, last}});
            placed_label& front = rows.back().labels.front();
            front.continues = false;
            front.lead = front.spaced_lead = 2;
            first = last;
        }
    }
    return rows;
}

bool ends_before(const label_row& a, const label_row& b) {
    return left_of(a.labels.back()) < left_of(b.labels.front());
}

/// Joins the lowest two neighbours that fit one row and that `suit` each other.
template <typename Predicate>
bool share_a_row(std::vector<label_row>& rows, int cols, Predicate suit) {
    for (auto lower = rows.end() - 1; lower != rows.begin(); --lower) {
        label_row& upper = *(lower - 1);
        if (columns_needed(upper.labels) + 1 + columns_needed(lower->labels) > cols) continue;
        if (!suit(upper, *lower)) continue;
        const auto where = ends_before(*lower, upper) ? upper.labels.begin() : upper.labels.end();
        upper.labels.insert(where, lower->labels.begin(), lower->labels.end());
        upper.pixels.last = lower->pixels.last;
        rows.erase(lower);
        return true;
    }
    return false;
}

void save_a_row(std::vector<label_row>& rows, int cols) {
    const auto side_by_side = [](const label_row& a, const label_row& b) {
        return ends_before(a, b) || ends_before(b, a);
    };
    const auto any_two = [](const label_row&, const label_row&) { return true; };
    if (share_a_row(rows, cols, side_by_side) || share_a_row(rows, cols, any_two)) return;
    // The last line stays, because that is where programs say which keys to press.
    rows.erase(rows.end() - 2);
}

/// Pushes phrases to the right where they collide, and back where they leave the terminal, which
/// may take the blanks between them down to one.
void choose_columns(label_list& labels, int width, int cols) {
    int previous = -labels.front().lead;
    for (placed_label& each : labels) {
        const int wanted = each.continues ? 0 : (left_of(each) * cols + width / 2) / width;
        each.col = previous = std::max(wanted, previous + each.spaced_lead);
    }
    int limit = cols - 1;
    std::for_each(labels.rbegin(), labels.rend(), [&](placed_label& each) {
        each.col = std::min(each.col, limit);
        limit = each.col - each.lead;
    });
}

}  // namespace

std::vector<label_row> arrange_labels(const pixel_screen& screen, const std::vector<label>& labels,
                                      terminal_size size) {
    std::vector<label_row> rows = wrap(find_lines(screen, labels), size.cols);
    while (std::ssize(rows) > size.rows) save_a_row(rows, size.cols);
    for (label_row& row : rows) choose_columns(row.labels, screen.mode().width, size.cols);
    return rows;
}

}  // namespace kelvora::platform
