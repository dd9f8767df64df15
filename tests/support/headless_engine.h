#pragma once

// The engine with no screen: a rule base and answers go in, values come out. It needs no test
// framework, so fuzzers and benchmarks can use it too. Link with kelvora_engine.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/inference.h"
#include "engine/loader.h"
#include "platform/memory/memory_file_system.h"
#include "support/host_files.h"

namespace kelvora::test {

inline const std::string& shipped_message_file() {
    static const std::string text = read_file(source_path("assets/klv.msg"));
    return text;
}

/// Stands in for everything around the engine. It notes what it is asked to do.
class recording_host final : public engine::dialogue,
                             public engine::window_statements,
                             public engine::program_statements,
                             public engine::database_statements,
                             public engine::worksheet_statements,
                             public engine::graphics_statements,
                             public engine::display_objects {
public:
    using text = std::string_view;
    using premises = std::span<const engine::premise>;

    /// One line per call, such as "winlocate(3,4)". Questions, `show` and `traceline` are left out.
    std::vector<std::string> calls;
    /// While `watching`: what the rules and results windows, and the trace, are told.
    std::vector<std::string> shown;
    std::vector<std::string> trace;
    bool watching = false;
    /// The bytes that GETCH reads.
    std::string keys;
    std::function<void(engine::variable&)> on_question;
    /// Called before every statement. It may throw to end an endless loop.
    std::function<void()> on_poll;
    /// How often an empty WHILETRUE loop waited for the user.
    int awaited_input = 0;

    void showfinding(text name) override {
        if (watching) shown.push_back(base::format("finding %s", name));
    }
    void showrule(const engine::rule& tried) override {
        if (watching) shown.push_back(base::format("trying %s", tried.name));
    }
    void showresult(const engine::variable& holder, text value, int cf) override {
        if (watching) shown.push_back(base::format("%s = %s CF %d", holder.name, value, cf));
    }
    void askvar(engine::variable& wanted) override { on_question(wanted); }
    bool traceon() const override { return watching; }
    void traceline(int depth, text line) override {
        trace.push_back(base::format("%d %s", depth, line));
    }

    void displaytext(text line, engine::text_destination to) override {
        note("displaytext(%s,%d)", line, static_cast<int>(to));
    }
    void formfeed() override { note("formfeed()"); }
    void textcolor(int colour) override { note("textcolor(%d)", colour); }
    void clearwin() override { note("clearwin()"); }
    void windef(const engine::window_definition& w) override {
        note("windef(%d,%d,%d,%d,%d,%d)", w.number, w.row, w.column, w.height, w.width, w.colour);
    }
    void winselect(int number) override { note("winselect(%d)", number); }
    void winclose(int number) override { note("winclose(%d)", number); }
    void winlocate(int row, int column) override { note("winlocate(%d,%d)", row, column); }
    void put_text(text line) override { note("put_text(%s)", line); }
    void wait_for_key() override { note("wait_for_key()"); }
    char getch() override {
        const char first = keys[0];
        keys.erase(0, 1);
        return first;
    }

    void runprogram(text program, text tail) override { note("runprogram(%s,%s)", program, tail); }
    void rundos(text command) override { note("rundos(%s)", command); }
    void runsheet(text folder, text tail) override { note("runsheet(%s,%s)", folder, tail); }
    void worksheet(text choice) override { note("worksheet(%s)", choice); }
    void clear_around_programs(bool clear) override { note("clear_around_programs(%d)", clear); }
    void chainkb(text rule_base) override { note("chainkb(%s)", rule_base); }

    void dbget(text file, text field, premises tests) override {
        note("dbget(%s,%s,%s)", file, field, spelt(tests));
    }
    void dbchoices(text name, text file, text field, premises tests) override {
        note("dbchoices(%s,%s,%s,%s)", name, file, field, spelt(tests));
    }
    void dbclose(text file) override { note("dbclose(%s)", file); }
    void dbrewrite(text file) override { note("dbrewrite(%s)", file); }
    void dbappend(text file) override { note("dbappend(%s)", file); }
    void dbindex(text file, text field) override { note("dbindex(%s,%s)", file, field); }

    void wksread(const engine::worksheet_operands& o) override {
        note("wksread(%s,%s,%s,%s)", o.name, o.first, o.last, o.file);
    }
    void wkswrite(const engine::worksheet_operands& o) override {
        note("wkswrite(%s,%s,%s,%s)", o.name, o.first, o.last, o.file);
    }
    void wformat(text style, int decimals) override { note("wformat(%s,%d)", style, decimals); }

    void gstmt(engine::op_code code, int a, int b, int c, int d) override {
        note("gstmt(%d,%d,%d,%d,%d)", static_cast<int>(code), a, b, c, d);
    }
    void gouttext(text line) override { note("gouttext(%s)", line); }

    void dropobjs() override {}
    void makeobj(engine::variable& bound, engine::object_type type,
                 const engine::object_operands& operands) override {
        std::string listed;
        for (const auto& operand : operands) listed += ',' + operand.value_or("-");
        bound.objects.push_back(calls.size());
        note("makeobj(%s,%d%s)", bound.name, static_cast<int>(type), listed);
    }
    void makedbform(text name, int column, int row,
                    const std::optional<std::string>& colour) override {
        note("makedbform(%s,%d,%d,%s)", name, column, row, colour.value_or("-"));
    }
    void drawobjs(engine::variable& bound, text value) override {
        const engine::valnode* const old = engine::first_value(&bound);
        note("drawobjs(%s,%s to %s)", bound.name, old ? text(old->text()) : "-", value);
    }
    void eraseobjs(engine::variable& bound) override { note("eraseobjs(%s)", bound.name); }
    void pollobjs() override {
        if (on_poll) on_poll();
    }
    void await_input() override { ++awaited_input; }

private:
    void note(text pattern, const auto&... arguments) {
        calls.push_back(base::format(pattern, arguments...));
    }

    static std::string spelt(premises tests) {
        std::string all;
        for (const engine::premise& p : tests) {
            all += base::format("[%s%s%s]%s", p.varname, spelling(p.op), p.value, p.conn);
        }
        return all;
    }
};

struct headless_options {
    std::string kbname = "test.kbs";
    std::string datadir;
    std::string_view message_file = shipped_message_file();
};

/// A knowledge base and its inference, on files in memory. To put a real piece in place of the
/// recording host's, call `inference.connect` again with another engine::host.
class headless_engine {
public:
    struct answer {
        std::string value;
        int cf = engine::certain;
    };

    explicit headless_engine(const headless_options& options = {})
        : opener(files, options.datadir), msgtab(options.message_file), kb(msgtab, options.kbname) {
        inference.connect({host, host, host, host, host, host, host});
        host.on_question = [this](engine::variable& wanted) { answer_for(wanted); };
    }

    void load(std::string_view rule_base) { engine::loadkb(kb, rule_base, host, files); }

    void run(std::string_view rule_base) {
        load(rule_base);
        inference.consult();
    }

    /// Newest first, as in "blue, red CF 60". Empty for a variable without values.
    std::string values(std::string_view name) {
        const engine::variable* const holder = kb.variables.findvar(name);
        return holder ? values(*holder) : "";
    }

    /// Every variable that has values and is not hidden, in name order: "a = 1; b = x CF 50".
    std::string facts() const {
        std::string all;
        for (const engine::variable* holder : kb.variables.in_name_order()) {
            if (holder->hidden || holder->values.empty()) continue;
            all += (all.empty() ? "" : "; ") + holder->name + " = " + values(*holder);
        }
        return all;
    }

    /// What the user says to the question for each variable. Any other stays without a value.
    std::multimap<std::string, answer> answers;
    /// The variables that no rule concluded, in order.
    std::vector<std::string> asked;

    platform::memory_file_system files;
    dbase::file_opener opener;
    engine::message_table msgtab;
    engine::knowledge_base kb;
    recording_host host;
    engine::inference inference{kb, opener};

private:
    void answer_for(engine::variable& wanted) {
        asked.push_back(wanted.name);
        const auto [first, last] = answers.equal_range(wanted.name);
        for (auto given = first; given != last; ++given) {
            inference.assignval(wanted, given->second.value, given->second.cf);
        }
    }

    static std::string values(const engine::variable& holder) {
        std::string all;
        for (const engine::valnode& node : holder.values) {
            all += (&node == &holder.values.front() ? "" : ", ") + node.text();
            if (node.cf != engine::certain) all += base::format(" CF %d", node.cf);
        }
        return all;
    }
};

}  // namespace kelvora::test
