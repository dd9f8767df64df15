#pragma once

#include <gmock/gmock.h>

#include "data/graphics/object_list.h"
#include "platform/memory/scripted_device.h"
#include "support/headless_engine.h"
#include "support/picture_text.h"

namespace kelvora::data {

/// A shell whose windows are only counted.
struct counting_shell final : shell_services {
    int window_sets = 1;

    void restorescrn() override { window_sets = 0; }
    void openwins() override { ++window_sets; }
    std::string choicetext(int n, const engine::variable& asked) const override {
        return n <= std::ssize(asked.choices) ? asked.choices[n - 1] : "";
    }
};

/// Rule bases on a memory screen, with the engine and the graphics real.
struct graphics_rig : test::headless_engine {
    graphics_rig() { inference.connect({host, host, host, host, host, screen, objects}); }

    /// Loads a rule base and consults it.
    void run(std::string_view rule_base) {
        objects.eraseobjs();
        engine::loadkb(kb, rule_base, objects, files);
        inference.consult();
    }
    /// Lets the display objects deal with all that the user's script holds.
    void play() {
        while (console.input_waiting()) objects.pollobjs();
        EXPECT_TRUE(user.finished());
    }
    void set(std::string_view name, std::string_view value) { inference.assignval(name, value); }

    const platform::pixel_screen& picture() const { return *console.pixels(); }
    int pixel(int x, int y) const { return picture().at({x, y}); }
    /// The text in a row of the picture, counted from 1 as in a rule base.
    std::string row(int number) const { return test::picture_row(picture(), number - 1); }

    platform::scripted_device user;
    platform::console console{user};
    counting_shell shell;
    winlib::window_stack windows{console};
    winlib::keyboard keys{console, windows};
    dbase::slot_table databases{opener};
    graphics_screen screen{console, inference, shell};
    object_list objects{
        {screen, console, keys, windows, shell, inference, kb.variables, opener, databases}};
};

}  // namespace kelvora::data
