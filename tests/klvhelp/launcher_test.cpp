/*
 * Runs the launcher on an in-memory machine and checks which program it starts, with which
 * arguments, and what it leaves on the screen. Files put on the machine decide whether a viewer is
 * found, typed keys answer the disk prompt, and the runner records each call.
 */
#include "klvhelp/launcher.h"

#include <gmock/gmock.h>

#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"

namespace kelvora::klvhelp {
namespace {

using call = platform::recording_runner::call;
using testing::ElementsAre;

constexpr int prompt_row = 23;

TEST(Launcher, StartsAViewerAtHandWithoutTouchingTheScreen) {
    for (const char* place : {"/work/klvhelp.com", "/kelvora/klvhelp.com"}) {
        platform::memory_machine pc;
        pc.files.put(place, "");
        // The second argument is not passed on, and without arguments the viewer gets Z alone.
        EXPECT_EQ(pc.run("helpstart", run_launcher, {"main menu", "dropped"}), 0);
        EXPECT_EQ(pc.run("helpstart", run_launcher), 0);
        EXPECT_THAT(pc.programs.calls, ElementsAre(call{"klvhelp.com", {"Z", "main menu"}},
                                                   call{"klvhelp.com", {"Z"}}));
        EXPECT_FALSE(pc.console.text().used());
    }
}

TEST(Launcher, AsksForTheDiskUntilItIsThere) {
    platform::memory_machine pc;
    // The file turns up on drive B while the launcher waits, so the search before the prompt
    // fails. A start from there passes B in place of Z.
    pc.user.type("<Enter>").on_wait([&] {
        EXPECT_EQ(test::row_text(pc.console.text(), prompt_row),
                  "Insert 'Sample Files' Disk in Drive B and Press ENTER or Press Esc to Quit");
        pc.files.put("/drives/B/klvhelp.com", "");
    });
    pc.user.type("x");
    EXPECT_EQ(pc.run("helpstart", run_launcher, {"find"}), 0);
    EXPECT_THAT(pc.programs.calls, ElementsAre(call{"b:klvhelp.com", {"B", "find"}}));
    EXPECT_EQ(test::row_text(pc.console.text(), prompt_row), "");
}

TEST(Launcher, EscGivesUp) {
    platform::memory_machine pc;
    // The file is already on drive B, so the empty call list shows that this drive is not used
    // before a key answers the prompt.
    pc.files.put("/drives/B/klvhelp.com", "");
    pc.user.type("<Esc>");
    EXPECT_EQ(pc.run("helpstart", run_launcher), 0);
    EXPECT_THAT(pc.programs.calls, testing::IsEmpty());
}

TEST(Launcher, AViewerThatDoesNotStartIsAFailure) {
    platform::memory_machine pc;
    pc.files.put("klvhelp.com", "");
    pc.programs.child = [](const call& started) {
        throw platform::file_error(platform::dos_error::invalid_format, started.program);
    };
    EXPECT_EQ(pc.run("helpstart", run_launcher), 1);
    EXPECT_THAT(pc.err.str(), testing::StartsWith("helpstart: klvhelp.com: "));
}

}  // namespace
}  // namespace kelvora::klvhelp
