#pragma once

#include "klvhelp/help_file.h"
#include "klvhelp/help_screen.h"

namespace kelvora::klvhelp {

/// The index screen: the list of topics, one of them current, beside a panel of instructions.
class topic_list {
public:
    explicit topic_list(const help_file& file) : file_(file) {}

    int current() const { return CurTopic; }
    /// Makes a topic current and puts it on the first row.
    void jump_to(int number) { CurTopic = TopTopic = number; }
    /// Carries out a cursor key or a letter, and ignores every other key.
    void move(platform::keycode key);

    void draw(help_screen& screen) const;

private:
    int last() const { return file_.TopicCount() - 1; }
    int first_from_letter(char letter) const;
    void DrawIndexList(help_screen& screen) const;

    const help_file& file_;
    int CurTopic = 0;
    int TopTopic = 0;
};

}  // namespace kelvora::klvhelp
