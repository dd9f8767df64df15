#include "klvtree/klvtree.h"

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

/// Null if it cannot be created, or if creating it would empty the very trace that is to be shown.
std::unique_ptr<platform::file> create_dump(file_system& files, std::string_view trace_name) {
    const auto dump = files.status(dump_name);
    const auto trace = files.status(trace_name);
    if (dump && trace && dump->real_name == trace->real_name) return nullptr;
    return platform::try_open(files, dump_name, open_mode::create);
}

void write_dump(std::unique_ptr<platform::file> dump, const tree_layout& tree) {
    try {
        platform::text_writer(std::move(dump)).write(tree.dump());
    } catch (const platform::file_error&) {
        // The dump is a by-product; the user came to see the tree.
    }
}

tree_layout load_tree(file_system& files, const std::string& name, const build& variant) {
    if (platform::is_device_node(files, name)) {
        throw viewer_error(failure::not_present, name, platform::device_refused);
    }
    auto source = platform::try_open(files, name, open_mode::read);
    if (!source) throw viewer_error(failure::not_present, name);
    auto dump = variant.dumps_layout ? create_dump(files, name) : nullptr;
    tree_layout tree(read_trace(std::move(source), variant), variant);
    if (dump) write_dump(std::move(dump), tree);
    return tree;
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
        const tree_layout tree = load_tree(pc.files, args.front(), variant);
        viewer(pc.console, screen, tree, variant).run();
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
