/*
 * Shows one topic of a text file inside a text window and turns a click on a link into the name of
 * the topic to show next. draw_frame indexes the topics, and draw_value relies on that index both
 * to find the text and to tell links from plain words. While words are written, the pixel areas of
 * links are collected in links_, which click searches later.
 */
#include "data/graphics/hypertext.h"

#include "base/ascii.h"

namespace kelvora::data {
namespace {

/// The text has one column more than the declaration names.
platform::box text_cells(const declaration& declared) {
    const position first = declared.cell(1);
    const position last = declared.cell(3);
    return {first.row, first.col, last.row, last.col + 1};
}

}  // namespace

hypertext::hypertext(const declaration& declared, canvas surface, const dbase::file_opener& opener)
    : dispobj(declared, surface),
      file_(opener, declared.text(5).value_or("")),
      cells_(text_cells(declared)),
      colours_(declared.colours(6)) {}

std::optional<std::string> hypertext::click(const mouse_state& press, mouse_driver& /*mouse*/) {
    // A link's right and bottom edges are the first pixels after its cells.
    const auto [x, y] = press.where;
    // The exact spot is tried first, so a link hit squarely wins over an earlier one that the
    // wider reach merely touches.
    const std::optional<std::string> topic = topicat({x - 1, y - 1, x, y});
    return topic ? topic : topicat(press.reach);
}

void hypertext::draw_frame() {
    file_.topicindex();
    const rect inside = canvas_.layer().pixels_of(cells_);
    set_hit_box({inside.left, inside.top, inside.right + 1, inside.bottom + 1});
}

void hypertext::draw_value(std::string_view value) {
    platform::drawing_layer& layer = canvas_.layer();
    canvas_.blankrows(cells_);
    canvas_.panel(colour::black, colours_.colour1, outline());
    layer.set_text_window(cells_);
    showtopic(value);
    layer.set_text_window(std::nullopt);
}

void hypertext::erase() {
    uncover_text(cells_);
    canvas_.mrect(fill, colour::black, outline());
}

rect hypertext::outline() const {
    const rect& box = hit_box();
    return {box.left - 2, box.top - 1, box.right, box.bottom};
}

void hypertext::showtopic(std::string_view topic) {
    platform::drawing_layer& layer = canvas_.layer();
    links_.clear();
    std::optional<topic_reader> words = file_.read(topic);
    // Stops once writing has moved below the last row, so the rest of a long topic is not shown.
    while (words && layer.text_position().row <= cells_.bottom) {
        const std::optional<topic_reader::word> word = words->next();
        if (!word) break;
        // A word that names the topic on display stays plain text, since following it would lead
        // nowhere.
        if (!word->plain && file_.has_topic(word->text) && !base::nocase_equal(word->text, topic)) {
            show_link(base::to_upper(word->text));
        } else {
            layer.set_text_colour(colours_.colour1);
            layer.write(word->text);
        }
    }
}

void hypertext::show_link(const std::string& topic) {
    platform::drawing_layer& layer = canvas_.layer();
    if (links_.size() < max_links) {
        // The position has to be read before the write moves it. A three-letter topic at column 5
        // gets the cells 5 to 7.
        const auto [row, col] = layer.text_position();
        const int length = base::saturate<std::int16_t>(std::ssize(topic));
        links_.push_back({layer.pixels_of({row, col, row, col + length - 1}), topic});
    }
    layer.set_text_colour(colours_.colour2);
    layer.write(topic);
}

std::optional<std::string> hypertext::topicat(const rect& area) const {
    for (const linkrect& link : links_) {
        if (link.area.overlaps(area)) return link.topic;
    }
    return std::nullopt;
}

}  // namespace kelvora::data
