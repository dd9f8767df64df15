#include "klvtree/klvtree.h"

#include <concepts>
#include <optional>

#include "base/format.h"
#include "klvtree/cga_display.h"
#include "klvtree/failure.h"
#include "klvtree/hercules_display.h"
#include "klvtree/viewer.h"
#include "platform/text_stream.h"

namespace kelvora::klvtree {
namespace {

using platform::file_system;
using platform::open_mode;

constexpr std::string_view dump_name = "trace2";

/// The layout in "trace2". When it cannot be created or written, that is told only after the
/// views: the user came to see the tree.
class layout_dump {
public:
    /// Leaves the file alone if it is the very trace that is to be shown.
    layout_dump(file_system& files, std::string_view trace_name) {
        const auto dump = files.status(dump_name);
        const auto trace = files.status(trace_name);
        if (dump && trace && dump->real_name == trace->real_name) return;
        attempt([&] { file_ = files.open(dump_name, open_mode::create); });
    }

    void write(const tree_layout& tree) {
        if (file_) attempt([&] { platform::text_writer(std::move(file_)).write(tree.dump()); });
    }

    /// Throws the viewer_error that says why the dump is missing, if it is.
    void report() const {
        if (!failure_.empty()) throw viewer_error(failure::dump_not_written, {}, failure_);
    }

private:
    void attempt(std::invocable auto action) {
        try {
            action();
        } catch (const platform::file_error& error) {
            failure_ = std::string("Could not write ") + error.what();
        }
    }

    std::unique_ptr<platform::file> file_;
    std::string failure_;
};

std::unique_ptr<platform::file> open_trace(file_system& files, const std::string& name) {
    try {
        return platform::open_to_read_through(files, name);
    } catch (const platform::device_error&) {
        throw viewer_error(failure::not_present, name, platform::device_refused);
    } catch (const platform::file_error&) {
        throw viewer_error(failure::not_present, name);
    }
}

void view(platform::machine& pc, const std::string& name, const build& variant, display& screen) {
    auto source = open_trace(pc.files, name);
    std::optional<layout_dump> dump;
    if (variant.dumps_layout) dump.emplace(pc.files, name);
    const tree_layout tree(read_trace(std::move(source), variant), variant);
    if (dump) dump->write(tree);
    viewer(pc.console, screen, tree, variant).run();
    if (dump) dump->report();
}

void fatalmsg(platform::console& console, std::string_view message) {
    constexpr std::string_view prompt = "(Press any key to go on)";
    platform::text_screen& screen = console.text();
    screen.clear();
    screen.write({0, 0}, message, platform::plain_attribute);
    screen.write({1, 0}, prompt, platform::plain_attribute);
    screen.move_cursor({1, static_cast<int>(prompt.size())});
    try {
        console.read_key();
    } catch (const base::program_exit&) {
        // With nobody to press a key, the exit code must still tell what failed.
    }
}

int run(platform::machine& pc, const platform::arguments& args, const build& variant,
        display& screen) {
    if (args.empty()) throw base::fatal_error(base::format("usage: %s <trace file>", variant.name));
    try {
        view(pc, args.front(), variant, screen);
    } catch (const viewer_error& error) {
        if (variant.shows_failures) fatalmsg(pc.console, error.what());
        throw;
    }
    return 0;
}

}  // namespace

int run_cga(platform::machine& pc, const platform::arguments& args) {
    cga_display screen(pc.console);
    return run(pc, args, cga_build, screen);
}

int run_hercules(platform::machine& pc, const platform::arguments& args) {
    hercules_display screen(pc.console);
    return run(pc, args, hercules_build, screen);
}

}  // namespace kelvora::klvtree
