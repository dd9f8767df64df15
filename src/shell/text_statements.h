#pragma once

#include "engine/host.h"
#include "platform/printer.h"
#include "shell/alerts.h"
#include "shell/desk.h"

namespace kelvora::shell {

/// The statements that use the text windows, the printer and the keyboard. Ctrl-C ends the program
/// wherever one of them waits for a key, so that a loop with a pause in it can be stopped.
class text_statements final : public engine::window_statements {
public:
    text_statements(platform::console& console, platform::printer& printer, winlib::keyboard& keys,
                    desk& windows, alerts& warnings, engine::knowledge_base& kb)
        : console_(console),
          printer_(printer),
          keys_(keys),
          desk_(windows),
          alerts_(warnings),
          kb_(kb) {}

    /// A '~' in the text waits for a key.
    void displaytext(std::string_view text, engine::text_destination destination) override;
    void formfeed() override { print("\f\r"); }
    void textcolor(int colour) override { desk_.set_text_colour(colour); }
    void clearwin() override { desk_.clear(); }
    void windef(const engine::window_definition& window) override {
        desk_.define_user_window(window);
    }
    void winselect(int number) override { desk_.select_user_window(number); }
    void winclose(int number) override { desk_.close_user_window(number); }
    void winlocate(int row, int column) override;

    void put_text(std::string_view text) override { desk_.say(text); }
    void wait_for_key() override;
    char getch() override;

private:
    void print(std::string_view text);

    platform::console& console_;
    platform::printer& printer_;
    winlib::keyboard& keys_;
    desk& desk_;
    alerts& alerts_;
    engine::knowledge_base& kb_;
    /// The user has been told that the printer is not ready, and it has printed nothing since.
    bool warned_ = false;
};

}  // namespace kelvora::shell
