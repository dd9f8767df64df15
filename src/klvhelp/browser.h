#pragma once

#include "klvhelp/help_file.h"
#include "klvhelp/help_screen.h"
#include "klvhelp/topic_list.h"
#include "klvhelp/topic_page.h"
#include "platform/printer.h"

namespace kelvora::klvhelp {

/// Takes the reader from the index to topics and from one topic to another.
class browser {
public:
    browser(help_file& file, help_screen& screen, platform::printer& printer)
        : file_(file), screen_(screen), printer_(printer), list_(file) {}

    /// Both return when the reader presses Esc.
    void ShowIndex();
    void show_topic(int number);

private:
    void ViewTopic();
    std::optional<int> destination(platform::keycode key, topic_page& page) const;
    void GotoTopic(int number, topic_page& page);

    help_file& file_;
    help_screen& screen_;
    platform::printer& printer_;
    topic_list list_;
};

}  // namespace kelvora::klvhelp
