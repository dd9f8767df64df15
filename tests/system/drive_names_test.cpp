// Names from the current directory when that lies in a drive's folder: a user's climb out of the
// folder as far as they say, a rule base's stop at the folder.

#include <gmock/gmock.h>

#include "support/host_files.h"

namespace kelvora::test {
namespace {

class DriveNames : public testing::Test {
protected:
    DriveNames() {
        work.write("drive/sub/where", "..\\..\\..\\kept\r\n");
        work.write("other/x.kbs",
                   "AUTORUN; ACTIONS READLINE where, p FDISPLAY @p, \"kept\" "
                   "FDISPLAY written, \"written\";");
        work.write("other/note.txt", "note\r\n");
        work.write("other/table.txt", "colour fruit\r\nred apple\r\ngreen pear\r\n");
        work.write("other/t.trc", "repair\r\n!   rule 1.\r\n");
        work.write("other/help.chp", read_file(installed_path("KLVHELP.CHP")));
    }
    /// Runs one of the programs in drive/sub, with A: set to drive.
    command_result run(std::vector<std::string> command) {
        command.front() = installed_path(command.front()).string();
        command.insert(command.begin(), {"env", "KLV_DRIVE_A=" + (work / "drive").string()});
        return run_command(command, work / "drive/sub", "\x1B");
    }

    temp_directory work;
};

TEST_F(DriveNames, OnTheCommandLineClimbOutOfTheDrivesFolder) {
    const command_result consulted = run({"klv", "../../other/x", "../../other"});
    EXPECT_EQ(consulted.exit_code, 0) << consulted.err;
    EXPECT_EQ(work.read("other/written"), "written\r\n");

    EXPECT_EQ(run({"klvgen", "Text", "../../other/table.txt", "../../other/gen.kbs"}).exit_code, 0);
    EXPECT_THAT(work.read("other/gen.kbs"), testing::HasSubstr("fruit=apple"));
    for (const char* viewer : {"klvtree", "klvtreeh"}) {
        EXPECT_EQ(run({viewer, "../../other/t.trc"}).exit_code, 0) << viewer;
    }
    // Having found its file, the editor waits for a key that the input lacks.
    EXPECT_EQ(run({"klve", "../../other/note.txt"}).err,
              "klve: the input ended while a key was awaited\n");
    const command_result helped = run({"klvhelp", "L", "FILES", "../../other/help"});
    EXPECT_EQ(helped.exit_code, 0) << helped.err;
}

TEST_F(DriveNames, FromARuleBaseStopAtTheDrivesFolder) {
    for (const char* data_directory : {"", "."}) {
        const command_result consulted = run({"klv", "../../other/x", data_directory});
        EXPECT_EQ(consulted.exit_code, 0) << consulted.err;
        EXPECT_EQ(work.read("drive/kept"), "kept\r\n") << data_directory;
        std::filesystem::remove(work / "drive/kept");
    }
}

}  // namespace
}  // namespace kelvora::test
