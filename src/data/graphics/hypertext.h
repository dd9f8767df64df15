#pragma once

#include <vector>

#include "data/graphics/dispobj.h"
#include "data/graphics/topic_file.h"

namespace kelvora::data {

/// A window that shows the topic its variable names. Words that name other topics are links.
class hypertext final : public dispobj {
public:
    /// Further links of a topic look the same but cannot be clicked.
    static constexpr std::size_t max_links = 50;

    hypertext(const declaration& declared, canvas surface, const dbase::file_opener& opener);

    std::optional<std::string> click(const mouse_state& press, mouse_driver& mouse) override;

private:
    struct linkrect {
        rect area;
        std::string topic;
    };

    void draw_frame() override;
    void draw_value(std::string_view value) override;
    void erase() override;

    rect outline() const;
    void showtopic(std::string_view topic);
    void show_link(const std::string& topic);
    /// The topic of the first link that overlaps `area`.
    std::optional<std::string> topicat(const rect& area) const;

    topic_file file_;
    platform::box cells_;
    colour_pair colours_;
    std::vector<linkrect> links_;
};

}  // namespace kelvora::data
