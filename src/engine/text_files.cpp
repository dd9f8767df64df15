/*
 * Moves text between files and variables, and writes the report. Facts are lines whose fields are
 * words: writing puts a mark for the blanks in values and subscripts, and reading turns the marks
 * back before the engine gets the result. Line input and the report keep their stream between
 * calls; the other operations open a file for one call.
 */
#include "engine/text_files.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/inference.h"

namespace kelvora::engine {
namespace {

using dbase::file_kind;

constexpr std::size_t longest_line_read = 79;

/// The fields of a facts line are words, so this stands for a blank in them.
constexpr char blank_mark = '^';

std::string replaced(std::string text, char from, char to, std::size_t start = 0) {
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), from, to);
    return text;
}

/// A subscript is a value too, as in population[New York].
std::string replaced_in_subscript(const std::string& name, char from, char to) {
    // Without a subscript the start is the end of the name, so nothing changes. `population[New
    // York]` becomes `population[New^York]`.
    return replaced(name, from, to, findbracket(name).value_or(name.size()));
}

}  // namespace

bool text_files::writeval(std::string_view file, const variable* holder) {
    auto target = opener_.openkind(file, file_kind::appended_text);
    if (!target) return false;
    if (const valnode* const first = first_value(holder)) {
        platform::text_writer(std::move(target)).write(first->text() + '\n');
    }
    return true;
}

void text_files::fdisplay(std::string_view file, const std::string& line) {
    if (auto target = opener_.openkind(file, file_kind::appended_text)) {
        platform::text_writer(std::move(target)).write(line + '\n');
    }
}

void text_files::readline(std::string_view file, std::string_view name) {
    // The old values go before the file is tried, so a failed open or the end of the input leaves
    // the variable without a value.
    if (variable* const target = kb_.variables.findvar(name)) target->freevals();
    if (!readfp_) {
        auto source = opener_.openkind(file, file_kind::lines);
        if (!source) return;
        readfp_.emplace(std::move(source));
    }

    if (const auto line = readfp_->read_line(longest_line_read)) {
        engine_.assignval(name, base::trim_right(*line, "\n"));
    } else {
        // Once the input is closed, the next call opens the file that it names.
        close_input();
    }
}

void text_files::writefacts(std::string_view file) {
    const auto target = opener_.openkind(file, file_kind::written_facts);
    if (!target) return;

    std::string facts;
    for (const variable* holder : kb_.variables.in_name_order()) {
        const std::string name = replaced_in_subscript(holder->name, ' ', blank_mark);
        for (const valnode& node : holder->values) {
            // Only the text before the first tab is written. Without a tab, `find` gives npos and
            // `substr` keeps the whole text.
            const std::string value = node.text().substr(0, node.text().find('\t'));
            facts += kb_.msgtab.format(msg::fact_written, name, replaced(value, ' ', blank_mark),
                                       node.cf);
        }
    }
    replace_file(opener_.files(), target->name(), platform::to_file_text(facts));
}

void text_files::readfacts(std::string_view file) {
    const auto source = opener_.openkind(file, file_kind::read_facts);
    if (!source) return;

    constexpr int field_count = 4;
    const std::string facts = platform::read_text(*source);
    for (const std::string_view line : base::split_lines(base::without_byte_order_mark(facts))) {
        std::string name;
        std::string separator;
        std::string value;
        std::int64_t cf = 0;
        const int fields = base::scan(line, kb_.msgtab[msg::fact_read], name, separator, value, cf);
        // The separator is read only to be counted as a field. The CF is scanned as 64 bits and
        // checked before the cast to int below.
        if (fields != field_count || !is_cf(cf)) continue;
        engine_.assignval(replaced_in_subscript(name, blank_mark, ' '),
                          replaced(value, blank_mark, ' '), static_cast<int>(cf));
    }
}

void text_files::open_report(std::string_view file) {
    // The earlier report ends even if the new file does not open; `report` then writes nothing
    // until another one opens.
    close_report();
    platform::file_system& files = opener_.files();
    if (auto target =
            dbase::open_output(files, files.kept_on_drive({}, file), platform::open_mode::create)) {
        reportfp_.emplace(std::move(target));
    }
}

void text_files::report(std::string_view explanation) {
    if (reportfp_) reportfp_->write(kb_.expandtext(explanation) + '\n');
}

}  // namespace kelvora::engine
