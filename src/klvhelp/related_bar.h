#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "klvhelp/help_screen.h"

namespace kelvora::klvhelp {

/// The names of the related topics above a topic's text. The bar scrolls to show the picked one.
class related_bar {
public:
    explicit related_bar(std::vector<std::string> names) : RelatedItem(std::move(names)) {}

    /// Picks the topic that the reader came from, and adds it if it is not listed. When there is
    /// no room for it, nothing is picked.
    void AddBackLink(const std::string& PrevTopic);
    /// Carries out Left, Right, Ctrl-Left or Ctrl-Right, and ignores every other key.
    void move(platform::keycode key);
    std::optional<std::string> picked() const;

    void DrawRelatedBar(help_screen& screen) const;

private:
    int RelatedCount() const { return static_cast<int>(RelatedItem.size()); }
    int RelatedBarWidth(int through) const;
    void pick(int item);

    std::vector<std::string> RelatedItem;
    /// RelatedCount() when nothing is picked.
    int PickedRelated = 0;
    int FirstRelated = 0;
};

}  // namespace kelvora::klvhelp
