#pragma once

#include <set>

#include "klve/text_codes.h"

namespace kelvora::klve {

/// The typing switches, margins and tab stops. Columns are logical ones, counted from 0.
struct edit_settings {
    bool insmode = true;
    bool docmode = false;
    bool boldon = false;
    bool ulineon = false;

    int leftmargin = 0;
    /// The last column of a formatted line, its line end included.
    int rightmargin = 79;
    bool justifyon = false;

    std::set<int> tabstops{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75};

    /// Where a new line begins.
    int wrapindent() const { return docmode ? leftmargin : 0; }
    int line_width() const { return rightmargin - leftmargin + 1; }
    /// The style code that a typed character gets.
    char style_for(char typed) const;

    /// Sets the tab stop at `column`, or removes the one that is there.
    void tabset(int column);
    /// In Document mode the margins are stops too.
    int nexttab(int column) const;
    int prevtab(int column) const;
};

}  // namespace kelvora::klve
