#pragma once

#include <vector>

#include "platform/host/terminal_grid.h"
#include "platform/pixel_screen.h"

namespace kelvora::platform {

/// A label and the column of the terminal that shows it.
struct placed_label {
    label source;
    int col = 0;
    /// Whether it goes on from the label before it, with at most one blank between them.
    bool continues = false;
    /// The columns that it keeps from the label before it: 1 inside a word, else 2.
    int lead = 2;
    /// The columns that it keeps from the label before it where the row has room: also those of
    /// the few blanks that stand between them in the picture.
    int spaced_lead = 2;
};

/// The labels that one row of the terminal shows, from left to right.
struct label_row {
    terminal_layout::extent pixels;
    std::vector<placed_label> labels;
};

/// Puts the labels of `screen`, given in reading order, on at most `size.rows` rows. A phrase
/// starts where it does in the picture and stays together. A line too long for the terminal is
/// wrapped. When there are too many lines, short ones share a row; failing that, those above the
/// last go.
std::vector<label_row> arrange_labels(const pixel_screen& screen, const std::vector<label>& labels,
                                      terminal_size size);

}  // namespace kelvora::platform
