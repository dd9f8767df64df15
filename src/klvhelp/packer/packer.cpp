/*
 * Reads the chapters named after the first argument, in the order given, and writes them to the
 * output in the form that its name calls for.
 */
#include "klvhelp/packer/packer.h"

#include <span>

#include "klvhelp/packer/markdown.h"
#include "klvhelp/packer/pack.h"
#include "platform/text_stream.h"

namespace kelvora::klvhelp {

int run_packer(platform::machine& pc, const platform::arguments& args) {
    if (args.size() < 2) throw base::fatal_error("usage: helppack OUTPUT CHAPTER...");

    manual chapters;
    for (const std::string& name : std::span(args).subspan(1)) {
        const auto source = pc.files.open(name, platform::open_mode::read);
        chapters.push_back(read_chapter(name, platform::read_text(*source)));
    }
    const std::string& output = args.front();
    // Writing comes after the loop, so an exception thrown while a chapter is read leaves the
    // output untouched.
    platform::replace_file(pc.files, output,
                           output.ends_with(".md") ? to_markdown(chapters) : pack(chapters));
    return 0;
}

}  // namespace kelvora::klvhelp
