/*
 * Turns the arguments into a request, opens the help file behind a title screen and hands control
 * to the browser until the reader leaves. Failures from all of this are caught in one place,
 * explained on the screen and thrown again, so the caller learns of them too.
 */
#include "klvhelp/viewer.h"

#include <initializer_list>

#include "base/ascii.h"
#include "base/file_name.h"
#include "klvhelp/browser.h"
#include "klvhelp/help_format.h"

namespace kelvora::klvhelp {
namespace {

struct command_line {
    std::string drive;
    std::string topic;
    std::string file_name = "KLVHELP.CHP";
    bool SingleTopic = false;
};

command_line read_command_line(const platform::arguments& args) {
    command_line given;
    if (!args.empty()) given.drive = args[0];
    if (args.size() > 1) given.topic = NormalizeName(args[1].substr(0, name_width));
    if (args.size() > 2) given.file_name = args[2] + ".CHP";
    // The first argument has two uses. An L, in either case, asks for a single topic, but it also
    // stays in drive and would serve as the drive letter if the viewer's folder is unknown.
    given.SingleTopic = base::nocase_equal(given.drive, "L");
    return given;
}

void TitleScreen(help_screen& screen) {
    screen.clear();
    screen.FastWrite(35, 11, "Kelvora", screen.colours().message);
    screen.FastWrite(40, 12, "2.1", screen.colours().highlight);
    screen.FastWrite(36, 14, "Help System", screen.colours().message);
}

/// The drive serves only a viewer that cannot tell its own folder.
help_file OpenHelpFile(platform::file_system& files, const command_line& given) {
    // A search that finds nothing falls back to the bare name, so it is the open that settles
    // whether the file can be read.
    const std::string name =
        files.installation().empty()
            ? base::join_path(given.drive + ":\\", given.file_name)
            : platform::find_system_file(files, given.file_name).value_or(given.file_name);
    return help_file(platform::open_to_read_through(files, name));
}

// No topic given and no topic found look the same to the caller, and both lead to the index.
std::optional<int> TopicFromCommandLine(const help_file& file, const command_line& given) {
    return given.topic.empty() ? std::nullopt : file.FindTopic(given.topic);
}

void browse(platform::machine& pc, help_screen& screen, const command_line& given) {
    help_file file = OpenHelpFile(pc.files, given);
    browser reader(file, screen, pc.printer);
    if (const std::optional<int> number = TopicFromCommandLine(file, given)) {
        reader.show_topic(*number);
        // This is reached only with a topic that was found. After L and an unknown topic the
        // reader still gets the index.
        if (given.SingleTopic) return;
    }
    reader.ShowIndex();
}

/// The first line goes on after the word "HelpFiles".
void show_failure(help_screen& screen, std::initializer_list<std::string_view> lines) {
    constexpr int left = 25;
    int y = 17;
    int x = screen.FastWrite(left, y, "HelpFiles", screen.colours().reverse);
    for (const std::string_view line : lines) {
        // The first line starts at the x that FastWrite returned for the word before it. Setting x
        // to left afterwards starts the later lines under that word.
        screen.FastWrite(x, y++, line, screen.colours().message);
        x = left;
    }
    screen.Beep();
    screen.PressAnyKey();
}

void show_not_found(help_screen& screen) {
    show_failure(screen, {" not found in current", "subdirectory.  Please correct and",
                          "try running this program again."});
}

}  // namespace

int run(platform::machine& pc, const platform::arguments& args) {
    help_screen screen(pc.console);
    TitleScreen(screen);
    try {
        browse(pc, screen, read_command_line(args));
    } catch (const corrupt_file&) {
        show_failure(screen, {" appears to be corrupted.", "Either replace it or reindex it."});
        // Passes on the same exception with its type intact. The clear at the end of the function
        // is skipped on this path.
        throw;
    } catch (const platform::file_error&) {
        show_not_found(screen);
        throw;
    } catch (const platform::device_error&) {
        // Not the help file that was looked for, even if it has the name.
        show_not_found(screen);
        throw;
    }
    screen.clear();
    return 0;
}

}  // namespace kelvora::klvhelp
