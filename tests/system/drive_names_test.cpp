// Names from the current directory when that lies in a drive's folder: a user's climb out of the
// folder as far as they say, a rule base's stop at the folder.

#include <algorithm>

#include <gmock/gmock.h>

#include "support/host_files.h"

namespace kelvora::test {
namespace {

// Lays out a tree in which `drive` is the folder of drive A: and `other` lies beside it. From
// `drive/sub`, where `run` starts the programs, `../../other` therefore leads out of the drive.
class DriveNames : public testing::Test {
protected:
    DriveNames() {
        // Three steps up from `drive/sub` would pass above `work`. Held at the drive's folder, the
        // first step reaches `drive` and the other two change nothing, which gives `drive/kept`.
        work.write("drive/sub/where", "..\\..\\..\\kept\r\n");
        // One file name comes out of a file, through `@p`, and the other stands in the rule base,
        // so a run shows where each kind of name leads.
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
        return run_in("drive/sub", "KLV_DRIVE_A=" + (work / "drive").string(), std::move(command));
    }
    command_result run_in(std::string_view directory, const std::string& setting,
                          std::vector<std::string> command) {
        // Has to come before the insertion below, after which the front of the command is `env`
        // and no longer the program.
        command.front() = installed_path(command.front()).string();
        command.insert(command.begin(), {"env", setting});
        // The input is a single Esc, enough to leave a viewer but nothing more for a program that
        // waits for a further key.
        return run_command(command, work / directory, "\x1B");
    }

    temp_directory work;
};

TEST_F(DriveNames, OnTheCommandLineClimbOutOfTheDrivesFolder) {
    // The last word is the data directory, so `written` is expected in `other` and not in the
    // current directory.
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
    // An empty data directory and "." both have to mean the current directory, `drive/sub`, where
    // `where` is found.
    for (const char* data_directory : {"", "."}) {
        const command_result consulted = run({"klv", "../../other/x", data_directory});
        EXPECT_EQ(consulted.exit_code, 0) << consulted.err;
        EXPECT_EQ(work.read("drive/kept"), "kept\r\n") << data_directory;
        // Without this the second pass could find the file left by the first and succeed without
        // writing one.
        std::filesystem::remove(work / "drive/kept");
    }
}

TEST_F(DriveNames, OnADriveAtTheRootGoWhereOnAnyOtherDrive) {
    // The rule base writes the value of `a` to the file named in `n`. One step up from `one/two`
    // makes that `one/up`.
    work.write("one/two/k.kbs",
               "AUTORUN; RUNTIMEMODE; ACTIONS a = x READLINE n, w WRITEVAL @w, a;");
    work.write("one/two/n", "..\\up\r\n");
    for (const char* variable : {"KLV_DRIVE_C=", "KLV_DRIVE_Q="}) {
        // Three spellings of the root directory. With any of them the whole file system is the
        // drive, so the step up from `one/two` stays inside it and must not be stopped.
        for (const char* root : {"/", "///", "/tmp/.."}) {
            const command_result consulted =
                run_in("one/two", variable + std::string(root), {"klv", "k"});
            EXPECT_EQ(consulted.exit_code, 0) << variable << root << ": " << consulted.err;
            EXPECT_EQ(work.read("one/up"), "x\r\n") << variable << root;
            std::filesystem::remove(work / "one/up");
        }
    }
}

TEST_F(DriveNames, ThatChainkbLeavesLeadTheNextRunToTheRuleBaseOnTheDrive) {
    // CHAINKB ends the run with exit code 10 and leaves the next name in `cname`, from which the
    // shell loop below starts klv again.
    work.write("drive/sub/first.kbs", "AUTORUN; ACTIONS READLINE next, w CHAINKB @w;");
    // From `drive/sub` one step reaches `drive`, the second is held there, and the name leads to
    // `drive/outside/next`. The loop passes the name on as a command line word, which may climb
    // out, so the name in `cname` must already allow for the stop.
    work.write("drive/sub/next", "..\\..\\outside\\next\r\n");
    work.write("drive/outside/next.kbs", "AUTORUN; ACTIONS FDISPLAY ran, \"on the drive\";");
    // A decoy: if both steps up were taken as they stand, this rule base would run and `ran` would
    // hold the other text.
    work.write("outside/next.kbs", "AUTORUN; ACTIONS FDISPLAY ran, \"off the drive\";");
    // As the reference has it.
    const std::string loop =
        "klv=\"$1\"; \"$klv\" first\n"
        "while [ $? -eq 10 ]; do \"$klv\" \"$(tr -d '\\r' < cname)\"; done";
    const command_result chained =
        run_command({"env", "KLV_DRIVE_A=" + (work / "drive").string(), "/bin/sh", "-c", loop, "sh",
                     installed_path("klv").string()},
                    work / "drive/sub");
    EXPECT_EQ(chained.exit_code, 0) << chained.err;
    EXPECT_EQ(work.read("drive/sub/ran"), "on the drive\r\n");
}

TEST_F(DriveNames, WithADataDirectoryStayDrivesAndNeverPartsOfAFileName) {
    // Gives the data directory exactly one entry, which the count further down relies on.
    work.write("drive/sub/data/kept", "");
    // Drive letters in both cases and in three different statements. All three files belong in
    // `drive`, although the current directory is `drive/sub` and a data directory is given.
    work.write("drive/sub/k.kbs",
               "AUTORUN; ACTIONS a = x WRITEVAL a:saved, a FDISPLAY A:up, \"up\" "
               "WRITEFACTS a:facts;");
    const command_result on_a = run({"klv", "k", "data"});
    EXPECT_EQ(on_a.exit_code, 0) << on_a.err;
    EXPECT_EQ(work.read("drive/saved"), "x\r\n");
    EXPECT_EQ(work.read("drive/up"), "up\r\n");
    EXPECT_THAT(work.read("drive/facts"), testing::HasSubstr("a = x CF 100"));

    // Drive B: has no setting here, so the write must fail; on this system "b:stock" would
    // otherwise be a valid file name.
    work.write("drive/sub/k.kbs", "AUTORUN; ACTIONS a = x WRITEVAL b:stock, a;");
    const command_result on_b = run({"klv", "k", "data"});
    EXPECT_EQ(on_b.exit_code, 1);
    EXPECT_THAT(on_b.err, testing::HasSubstr("Can't open file"));
    // Nothing new in the data directory, such as a file named "b:stock".
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work / "drive/sub/data"), {}), 1);

    // C: when it is not set is the whole file system.
    std::string on_c = "c:" + (work / "on_c").string();
    // Turns the host path into one with backslashes, such as `c:\tmp\x\on_c` for `/tmp/x/on_c`.
    std::ranges::replace(on_c, '/', '\\');
    work.write("drive/sub/place", on_c + "\r\n");
    work.write("drive/sub/k.kbs", "AUTORUN; ACTIONS READLINE place, p FDISPLAY @p, \"on c\";");
    const command_result on_c_run = run({"klv", "k", "data"});
    EXPECT_EQ(on_c_run.exit_code, 0) << on_c_run.err;
    EXPECT_EQ(work.read("on_c"), "on c\r\n");
}

}  // namespace
}  // namespace kelvora::test
