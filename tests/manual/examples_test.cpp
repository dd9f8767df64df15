// Runs the examples of the help text. There, the paragraph before an indented block says what the
// block is: "Example...", "This shows:" (the example's output) or "The file NAME...".

#include <gmock/gmock.h>

#include <map>
#include <utility>

#include "base/text.h"
#include "klvgen/klvgen.h"
#include "platform/memory/memory_machine.h"
#include "platform/text_stream.h"
#include "shell/klv.h"
#include "shipped_help.h"
#include "support/data_fixtures.h"

namespace kelvora::klvhelp {
namespace {

using platform::scripted_device;

// An empty `text` means that the topic has no example, and an empty `shows` that it states no
// output to compare.
struct example {
    std::string text;
    std::optional<std::string> shows;
    std::map<std::string, std::string> files;
};

std::string joined(const passage& block) {
    std::string text;
    for (const std::string_view line : block.lines) text.append(line).append("\n");
    return text;
}

// `heading` stays the first line of the last paragraph that was not indented, and decides where
// each indented block after it goes. exchange hands back the text held before, so a second example
// in one topic fails the test.
example example_of(const topic& whole) {
    example found;
    std::string_view heading;
    for (const passage& each : passages_of(whole)) {
        if (!each.indented) {
            heading = each.lines.front();
        } else if (heading.starts_with("Example")) {
            EXPECT_EQ(std::exchange(found.text, joined(each)), "") << "Two in " << whole.Name;
        } else if (heading == "This shows:") {
            found.shows = joined(each);
        } else if (heading.starts_with("The file ")) {
            // The third word is the name: `The file fruit.txt:` splits into The, file and
            // fruit.txt. With fewer words, at() throws.
            found.files.emplace(base::split(heading, " ,:").at(2), joined(each));
        }
    }
    return found;
}

std::map<std::string, example> examples_by_topic() {
    std::map<std::string, example> examples;
    for (const chapter& part : shipped_manual()) {
        for (const topic& each : part.topics) examples[each.Name] = example_of(each);
    }
    return examples;
}

/// Completes bare statements or declarations, and has what is displayed printed too.
std::string as_rule_base(std::string text) {
    // Bare statements do not end in a semicolon and a line feed, so they become the ACTIONS block
    // and get the closing semicolon. Declarations that do end so, but lack ACTIONS, get a block
    // that just clears the window. ECHOON goes right behind the first ACTIONS, ahead of the
    // example's own statements, so that their output is printed too.
    const std::string actions = "ACTIONS";
    if (!text.ends_with(";\n")) text = actions + '\n' + text + ';';
    if (text.find(actions) == std::string::npos) text += actions + " CLEARWIN;";
    return "AUTORUN;\n" + text.insert(text.find(actions) + actions.size(), " ECHOON");
}

/// An installation, and the data that the topics DATABASES and WORKSHEETS describe.
struct workplace : platform::memory_machine {
    explicit workplace(const example& shown = {}) {
        using namespace test;
        files.put("/kelvora/klv.msg", read_file(source_path("assets/klv.msg")));
        // Each record starts with the blank that marks it as not deleted, and its fields must fill
        // exactly 7, 7, 5 and 3 places. The index below refers to the records by number, from 1.
        files.put("stock.dbf",
                  dbf_file({{"ITEM", 'C', 7}, {"KIND", 'C', 7}, {"PRICE", 'N', 5}, {"QTY", 'N', 3}},
                           {" hammer tool   12.50  4", " nails  fixing  2.00 90",
                            " saw    tool   21.00  2"}));
        files.put("items.ndx", ndx_file(7, {{{0, 1, "hammer"}, {0, 2, "nails"}, {0, 3, "saw"}}}));
        files.put("budget.wks", wks_file({wks_label("A1", "item"), wks_label("B1", "cost"),
                                          wks_label("A2", "rent"), wks_integer("B2", 900),
                                          wks_label("A3", "food"), wks_number("B3", 312.5)}));
        // Comes last, so that a file from the example replaces one of the same name above.
        for (const auto& [name, contents] : shown.files) files.put(name, contents);
    }

    // Keys and clicks must be queued in `user` beforehand, as run returns only when the
    // consultation is over.
    int consult(const std::string& text) {
        files.put("example.kbs", as_rule_base(text));
        return run("klv", shell::run, {"example"});
    }
};

// The branches go by topic name, so a topic that is renamed falls through to the general answers.
// The mouse and form topics first let some polls or a wait go by, so that the input does not come
// before there is something to receive it.
void play_user(scripted_device& user, const std::string& topic) {
    constexpr int until_drawn = 20;
    if (topic == "LOOPKNOWN") {
        user.type("Ada<Enter>?<Enter>");
    } else if (topic == "GETMOUSE") {
        user.on_wait([] {}).click({100, 100});
    } else if (topic == "DISPLAY OBJECTS") {
        user.after_polls(until_drawn).click({300, 272});
    } else if (topic == "FORMFIELD") {
        user.after_polls(until_drawn).type_ahead("<Tab>").type("York<Enter>");
    } else {
        // This types a number or takes the first choice, whichever is asked for.
        for (int question = 0; question < 3; ++question) user.type("5<Enter><End>");
    }
}

/// The fenced blocks of a page of Markdown.
std::vector<std::string> code_blocks(const std::filesystem::path& page) {
    std::vector<std::string> blocks;
    const std::string text = test::read_file(page);
    bool inside = false;
    for (const std::string_view line : base::split_lines(text)) {
        if (line.starts_with("```")) {
            // A fence opens or closes in turn. Its own line, with any language name on it, stays
            // out of the block.
            inside = !inside;
            if (inside) blocks.emplace_back();
        } else if (inside) {
            blocks.back().append(line).append("\n");
        }
    }
    return blocks;
}

TEST(Examples, EachInTheHelpTextRunsAndShowsWhatItSays) {
    int outputs_compared = 0;
    for (const auto& [topic, shown] : examples_by_topic()) {
        if (shown.text.empty()) continue;
        SCOPED_TRACE(topic);
        workplace pc(shown);
        play_user(pc.user, topic);
        // CHAINKB is the one topic whose example has to end with a code other than 0.
        EXPECT_EQ(pc.consult(shown.text), topic == "CHAINKB" ? 10 : 0) << pc.err.str();
        if (!shown.shows) continue;
        EXPECT_EQ(pc.printed(), platform::to_file_text(*shown.shows));
        ++outputs_compared;
    }
    // Without this the test would pass even if no `This shows:` paragraph were recognised any
    // more.
    EXPECT_GT(outputs_compared, 0);
}

TEST(Examples, EachRuleBaseInTheOtherDocumentsRuns) {
    std::vector<std::filesystem::path> pages;
    for (const char* folder : {".", "docs"}) {
        // Looks at the pages directly in each folder; directory_iterator does not descend.
        for (const auto& file : std::filesystem::directory_iterator(test::source_path(folder))) {
            const std::filesystem::path& page = file.path();
            if (page.extension() == ".md" && page.stem() != "reference") pages.push_back(page);
        }
    }
    for (const std::filesystem::path& page : pages) {
        for (const std::string& block : code_blocks(page)) {
            // The line feed put in front lets ACTIONS match on the first line too. A block where
            // no line starts with it is not taken for a rule base.
            if (('\n' + block).find("\nACTIONS") == std::string::npos) continue;
            workplace pc;
            for (int question = 0; question < 50; ++question) pc.user.type("?<Enter>");
            EXPECT_EQ(pc.consult(block), 0) << page << '\n' << block << pc.err.str();
        }
    }
}

TEST(Examples, TheTraceAmongTheFileFormatsIsThatOfTheOverview) {
    workplace pc;
    // Stored as the topic has it, not through as_rule_base, whose additions would make it another
    // rule base than the one documented. One block of the page must equal the whole trace.
    pc.files.put("tyres.kbs", examples_by_topic().at("OVERVIEW").text);
    pc.user.type("ot<Esc>c<Enter><End><Enter><End><Enter><End>q");
    ASSERT_EQ(pc.run("klv", shell::run, {"tyres"}), 0) << pc.err.str();
    const auto trace = pc.files.open("tyres.trc", platform::open_mode::read);
    EXPECT_THAT(code_blocks(test::source_path("docs/file-formats.md")),
                testing::Contains(platform::read_text(*trace)));
}

TEST(Examples, TheGeneratorsTableGivesARuleBaseThatKnowsItsExamples) {
    workplace pc(examples_by_topic().at("GENERATOR"));
    ASSERT_EQ(pc.run("klvgen", klvgen::run, {"Text", "fruit.txt", "fruit.kbs"}), 0);
    const auto written = pc.files.open("fruit.kbs", platform::open_mode::read);
    pc.user.type("<Enter><End><Right><Enter><End>");
    // as_rule_base looks for a semicolon and a line feed at the very end. With further blank lines
    // there, it would take the generated rule base for bare statements and put a second ACTIONS in
    // front.
    EXPECT_EQ(pc.consult(std::string(base::trim(platform::read_text(*written))) + '\n'), 0);
    EXPECT_EQ(pc.printed(), "The value of fruit is plum\r\n");
}

}  // namespace
}  // namespace kelvora::klvhelp
