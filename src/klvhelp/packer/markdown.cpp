/*
 * Turns the chapters into one page: the preface, a contents entry for each chapter, then the
 * chapters with their topics. Links are built from topic names alone, so they rely on the headings
 * carrying the same names. Ordinary text is escaped on the way, while indented blocks are copied
 * as they stand.
 */
#include "klvhelp/packer/markdown.h"

#include "base/ascii.h"
#include "base/format.h"

namespace kelvora::klvhelp {
namespace {

constexpr std::string_view preface =
    "<!-- Made from assets/help. Change the text there, then build the target `reference`. -->\n"
    "\n"
    "# Kelvora reference\n"
    "\n"
    "These are the topics of the help system: `helpstart TOPIC` shows any of them in a terminal.\n"
    "\n";

// The backslash is one of them, so one in the text is itself escaped and stays visible.
constexpr std::string_view markup_characters = "\\`*<>[]|#$~&";

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (markup_characters.find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The anchor must equal the one a Markdown renderer makes from the topic's heading: SAVE AS? gives
// save-as.
std::string link_to(std::string_view heading) {
    std::string anchor;
    for (const char c : heading) {
        if (c == ' ' || c == '-') anchor += '-';
        if (base::is_letter_or_digit(c) || c == '_') anchor += base::to_lower(c);
    }
    return base::format("[%s](#%s)", heading, anchor);
}

std::string links_to(const std::vector<std::string>& names, std::string_view separator) {
    std::string links;
    for (const std::string& name : names) {
        if (!links.empty()) links += separator;
        links += link_to(name);
    }
    return links;
}

std::string contents_entry(const chapter& part) {
    std::vector<std::string> names;
    names.reserve(part.topics.size());
    for (const topic& each : part.topics) names.push_back(each.Name);
    // The two blanks after each line break keep the links inside the list item.
    return base::format("- **%s:**\n  %s\n", part.title, links_to(names, ",\n  "));
}

std::string render(const passage& text) {
    std::string lines;
    for (const std::string_view line : text.lines) {
        // Inside the fence a backslash would show, so a block is not escaped.
        lines += (text.indented ? std::string(line) : escape(line)) + '\n';
    }
    return text.indented ? "```text\n" + lines + "```\n" : lines;
}

std::string render(const topic& whole) {
    std::string text = "\n### " + whole.Name + '\n';
    for (const passage& each : passages_of(whole)) text += '\n' + render(each);
    // A related name without a topic goes unnoticed here; pack refuses it.
    if (!whole.related.empty()) text += "\nRelated: " + links_to(whole.related, ", ") + '\n';
    return text;
}

}  // namespace

std::string to_markdown(const manual& chapters) {
    std::string page(preface);
    for (const chapter& part : chapters) page += contents_entry(part);
    for (const chapter& part : chapters) {
        page += "\n## " + part.title + '\n';
        for (const topic& each : part.topics) page += render(each);
    }
    return page;
}

}  // namespace kelvora::klvhelp
