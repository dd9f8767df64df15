/*
 * Cuts a topic into pages and sends each to the printer as a heading and then a body that ends in
 * a form feed. A refused write throws at once, so the pages after it are not sent.
 */
#include "klvhelp/printing.h"

#include <algorithm>
#include <span>

#include "base/format.h"
#include "klvhelp/help_format.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::size_t lines_per_page = 49;

void send(platform::printer& printer, std::string_view bytes) {
    if (!printer.print(bytes)) throw base::fatal_error("the printer is not ready");
}

void print_heading(platform::printer& printer, const std::string& name, int page) {
    send(printer, base::format("\n\n\nPage - %d of Kelvora Help for %s\n\r\n%s\r\n%s\r\n", page,
                               name, page > 1 ? "(continued)" : "", std::string(line_width, '-')));
}

void PrintPageBody(platform::printer& printer, std::span<const std::string> lines) {
    std::string body;
    for (const std::string& line : lines) body.append(line).append(line_end);
    send(printer, body + '\f');
}

}  // namespace

void PrintTopic(platform::printer& printer, const topic& printed) {
    // An empty line sets the text off from the first page's heading.
    std::vector<std::string> TextSlots{""};
    TextSlots.insert(TextSlots.end(), printed.lines.begin(), printed.lines.end());

    std::span<const std::string> rest = TextSlots;
    // The added empty line gives even a topic without text one page. With 60 lines of text there
    // are 61 slots: page 1 takes 49 and page 2 the other 12.
    for (int page = 1; !rest.empty(); ++page) {
        const std::size_t count = std::min(rest.size(), lines_per_page);
        print_heading(printer, printed.Name, page);
        PrintPageBody(printer, rest.first(count));
        rest = rest.subspan(count);
    }
}

}  // namespace kelvora::klvhelp
