#pragma once

#include <utility>

#include "klvhelp/help_file.h"
#include "klvhelp/help_screen.h"
#include "klvhelp/related_bar.h"

namespace kelvora::klvhelp {

/// The topic screen: a topic's name, its related topics and a page of its text.
class topic_page {
public:
    explicit topic_page(topic shown) : shown_(std::move(shown)), bar_(shown_.related) {}

    const topic& shown() const { return shown_; }
    related_bar& bar() { return bar_; }

    /// Carries out a key that scrolls the text or the related topics, and ignores every other.
    void move(platform::keycode key);
    void draw(help_screen& screen) const;

private:
    int line_count() const { return static_cast<int>(shown_.lines.size()); }
    void DrawTitle(help_screen& screen) const;
    void DrawTextPage(help_screen& screen) const;

    topic shown_;
    related_bar bar_;
    int FirstLine = 0;
};

/// Lays the summary of the keys over the screen and waits for a key.
void ShowKeystrokeHelp(help_screen& screen);

}  // namespace kelvora::klvhelp
