// Holds the keys that the help text lists against those that the programs take.

#include <gtest/gtest.h>

#include <regex>

#include "klvtree/klvtree.h"
#include "platform/memory/memory_machine.h"
#include "shipped_help.h"

namespace kelvora::klvhelp {
namespace {

std::string text_of(std::string_view name) {
    for (const chapter& part : shipped_manual()) {
        for (const topic& each : part.topics) {
            if (each.Name != name) continue;
            std::string text;
            for (const std::string& line : each.lines) text += line + '\n';
            return text;
        }
    }
    ADD_FAILURE() << "There is no topic " << name;
    return {};
}

/// The overview after a key, from a mark that can move every way, or none when the viewer did not
/// wait for another key.
std::optional<platform::pixel_screen> overview_after(std::optional<char> key) {
    platform::memory_machine pc;
    std::string trace = "goal\r\n";
    for (int i = 0; i < 60; ++i) trace += "!   rule\r\n!   !   fact\r\n";
    pc.files.put("a.trc", trace);
    std::optional<platform::pixel_screen> seen;
    pc.user.type("<Right><PgDn>");
    if (key) pc.user.type(platform::keycode{static_cast<unsigned char>(*key)});
    pc.user.on_wait([&] { seen = *pc.console.pixels(); }).type("<Esc>");
    pc.run("klvtree", klvtree::run_cga, {"a.trc"});
    return seen;
}

TEST(ShippedKeys, TheTraceViewerTopicNamesEveryCharacterThatMovesTheOverview) {
    const std::string text = text_of("TRACE VIEWER");
    const auto still = overview_after({});
    ASSERT_TRUE(still);
    for (char key = '!'; key <= '~'; ++key) {
        const auto seen = overview_after(key);
        if (!seen || *seen == *still) continue;
        const std::regex named(std::string("\\b") + key + "\\b");
        EXPECT_TRUE(std::regex_search(text, named)) << key;
    }
}

}  // namespace
}  // namespace kelvora::klvhelp
