/*
 * Turns a table into a rule base: the type word picks a reader, the table is read and checked, and
 * the rules are built as one string before the output is replaced. A table that is refused on the
 * way therefore never touches the output. Warnings from the check and from the writer are gathered
 * and told last. Fatal errors and lack of memory leave run as failures that carry an exit status.
 */
#include "klvgen/klvgen.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <new>
#include <ostream>

#include "base/ascii.h"
#include "base/format.h"
#include "klvgen/failure.h"
#include "klvgen/readers.h"
#include "klvgen/rule_base.h"
#include "klvgen/table_check.h"
#include "platform/text_stream.h"

namespace kelvora::klvgen {
namespace {

constexpr std::string_view usage = "usage: klvgen Text|Worksht|Database TABLE RULE-BASE";

struct table_kind {
    std::string_view typeword;
    example_table (*read)(std::unique_ptr<platform::file> input);
};

constexpr std::array<table_kind, 3> table_kinds{{
    {"Text", readtext},
    {"Worksht", readsheet},
    {"Database", readdbf},
}};

// Case does not count, so "TEXT" picks readtext. The result refers to the constant array and stays
// valid.
const table_kind& kind_of(std::string_view typeword) {
    for (const table_kind& kind : table_kinds) {
        if (base::nocase_equal(kind.typeword, typeword)) return kind;
    }
    throw failure(exit_status::failed,
                  base::format("\"%s\" is not a kind of table; %s", typeword, usage));
}

// An interactive user sees the message and presses a key first; the failure with the same text
// follows in either case.
[[noreturn]] void fail_not_found(platform::console& console, std::string_view input) {
    const std::string text = base::format("File %s not found.", input);
    if (console.interactive()) {
        console.text().write({0, 0}, text, platform::plain_attribute);
        console.text().write({1, 0}, "(Press any key to go on)", platform::plain_attribute);
        console.read_key();
    }
    throw failure(exit_status::failed, text);
}

example_table readinput(platform::machine& pc, std::string_view typeword, std::string_view input) {
    // The kind is settled before the file is looked for, so a wrong type word is reported even
    // when the table is missing as well.
    const table_kind& kind = kind_of(typeword);
    if (!pc.files.status(input)) fail_not_found(pc.console, input);
    return kind.read(platform::open_to_read_through(pc.files, input));
}

// Compares real names, so two spellings of one path match. An output that does not exist yet has
// no status and so differs, and a device does not count as the same file.
bool is_same_file(platform::file_system& files, std::string_view a, std::string_view b) {
    const auto first = files.status(a);
    const auto second = files.status(b);
    return first && second && !first->is_device && first->real_name == second->real_name;
}

std::string warning_line(const warning& told) {
    const std::string line = told.where.line > 0 ? base::format(":%d", told.where.line) : "";
    return base::format("klvgen: %s%s: warning: %s\n", told.where.file, line, told.text);
}

void generate(platform::machine& pc, std::string_view typeword, const std::string& input,
              const std::string& output) {
    // This has to come before the output is replaced, as the table would be lost with it.
    if (is_same_file(pc.files, input, output)) {
        throw failure(exit_status::failed, "the rule base would replace the table", {output});
    }
    const example_table table = readinput(pc, typeword, input);
    std::vector<warning> warnings = check_table(table);

    rule_base result = write_rule_base(table);
    platform::replace_file(pc.files, output, platform::to_file_text(result.text));
    std::ranges::move(result.warnings, std::back_inserter(warnings));
    for (const warning& told : warnings) pc.err << warning_line(told);
}

}  // namespace

int run(platform::machine& pc, const platform::arguments& args) {
    if (args.size() < 3) throw failure(exit_status::failed, std::string(usage));
    try {
        generate(pc, args[0], args[1], args[2]);
    } catch (const failure&) {
        throw;
    } catch (const base::fatal_error& error) {
        throw failure(exit_status::failed, error.what(), error.where());
    } catch (const std::bad_alloc&) {
        throw failure(exit_status::out_of_memory, "out of memory", {args[1]});
    }
    return 0;
}

}  // namespace kelvora::klvgen
