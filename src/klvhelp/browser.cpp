/*
 * Runs two nested key loops, one for the index and one for the topic on view. Both work on list_,
 * whose current entry says which topic to load. A jump replaces the page inside the topic loop
 * instead of starting another, so one Esc leaves the topic however many have been visited.
 */
#include "klvhelp/browser.h"

#include "klvhelp/printing.h"

namespace kelvora::klvhelp {

namespace key = platform::key;

void browser::ShowIndex() {
    for (;;) {
        list_.draw(screen_);
        const platform::keycode pressed = screen_.read_key();
        if (pressed == key::escape) return;
        if (pressed == key::enter) {
            // Topic jumps move the list too, so the index comes back at the topic last viewed.
            ViewTopic();
        } else {
            list_.move(pressed);
        }
    }
}

void browser::show_topic(int number) {
    list_.jump_to(number);
    ViewTopic();
}

void browser::ViewTopic() {
    topic_page page(file_.LoadTopic(list_.current()));
    for (;;) {
        page.draw(screen_);
        const platform::keycode pressed = screen_.read_key();
        if (pressed == key::escape) return;
        if (pressed == key::f(1)) {
            ShowKeystrokeHelp(screen_);
        } else if (pressed == 'P' || pressed == 'p') {
            PrintTopic(printer_, page.shown());
            screen_.Beep();
        } else if (const std::optional<int> number = destination(pressed, page)) {
            GotoTopic(*number, page);
        } else {
            page.move(pressed);
        }
    }
}

/// The topic that a key leads to, if any.
std::optional<int> browser::destination(platform::keycode key, topic_page& page) const {
    // help_file refuses a file without topics, so count is at least 1 for the remainders below.
    const int count = file_.TopicCount();
    switch (key) {
    case key::ctrl_page_down: return (list_.current() + 1) % count;
    // Adding count keeps the remainder from going negative: from topic 0 of 5 this gives 4.
    case key::ctrl_page_up: return (list_.current() + count - 1) % count;
    case key::ctrl_home: return 0;
    case key::ctrl_end: return count - 1;
    case key::enter:
        // A name that matches no topic gives no destination, and the key goes on to page.move.
        if (const auto name = page.bar().picked()) return file_.FindTopic(*name);
        return std::nullopt;
    default: return std::nullopt;
    }
}

void browser::GotoTopic(int number, topic_page& page) {
    // Taken before the page is replaced, as the link back needs the name of the topic being left.
    const std::string PrevTopic = NormalizeName(page.shown().Name);
    list_.jump_to(number);
    page = topic_page(file_.LoadTopic(number));
    page.bar().AddBackLink(PrevTopic);
}

}  // namespace kelvora::klvhelp
