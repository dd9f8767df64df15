#include "klve/search.h"

#include "klve/layout.h"

namespace kelvora::klve {
namespace {

constexpr std::string_view search_label = "Search fwd for: ";
constexpr int text_col = 22;
constexpr int max_text_length = 40;
/// The screen scrolls sideways by as much as a match reaches beyond this column.
constexpr int last_match_column = 61;

bool is_searchable(char c) {
    return base::is_printable(c) || is_line_end(c) || c == code::print_command;
}

}  // namespace

void search::reset() {
    lastsearch_.reset();
    screen_.fill({row::search, 0, row::replace, last_screen_col}, {});
}

void search::prompt_and_run(kind what) {
    reset();
    const std::optional<request> wanted = searchprompt(what);
    if (!wanted) {
        reset();
        return;
    }
    lastsearch_ = wanted;
    run(*wanted);
}

void search::repeatcmd() {
    if (!lastsearch_) throw command_error("I have no search operation to repeat.");
    screen_.write({row::search, 0}, search_label, plain);
    // A copy, as Esc makes the editor forget the request while it runs.
    run(request(*lastsearch_));
}

std::optional<search::request> search::searchprompt(kind what) {
    screen_.write({row::search, 0}, search_label, plain);
    if (what != kind::search) {
        screen_.write({row::replace, 0},
                      what == kind::replace ? "Replace with:" : "Global replace with:", plain);
    }
    const std::optional<std::string> sought = read_text(row::search);
    if (!sought || sought->empty()) return std::nullopt;
    if (what == kind::search) return request{what, *sought};
    const std::optional<std::string> replacement = read_text(row::replace);
    if (!replacement) return std::nullopt;
    return request{what, *sought, *replacement};
}

std::optional<std::string> search::read_text(int row) {
    field_result typed = ask_.fieldedit({{row, text_col}, max_text_length, is_searchable});
    if (typed.ended_by == key::escape) return std::nullopt;
    return std::move(typed.text);
}

void search::run(const request& wanted) {
    if (wanted.what == kind::global_replace) {
        replace_all(wanted);
    } else {
        find_once(wanted);
    }
}

void search::find_once(const request& wanted) {
    status_.showwait();
    const text_position cursor = view_.cursor_position();
    const text_position top = text_.topline();
    const cell_index cell = view_.curcell();
    const bool replacing = wanted.what == kind::replace;
    matcher finder(
        text_, wanted.searchpat,
        replacing ? matcher::settings_lines::skipped : matcher::settings_lines::searched);

    const std::optional<text_match> match = finder.findnext(cursor + 1);
    verdict next = match ? verdict::skip : verdict::stop;
    if (match && replacing) next = approval(*match, wanted.searchpat.size());
    if (next == verdict::stop) {
        text_.set_topline(top);
        view_.placecursor(cell);
        status_.show_outcome("Not Found");
        return;
    }
    if (next == verdict::replace) finder.replace(*match, wanted.replpat);
    go_to(*match, wanted.searchpat.size());
    status_.endwait();
}

void search::replace_all(const request& wanted) {
    const answer approve_each =
        ask_.askyn("Do you want to approve each change in this global replacement");
    if (approve_each == answer::escape) {
        lastsearch_.reset();
        return;
    }
    status_.showwait();
    text_position p = view_.cursor_position();
    const text_position top = text_.topline();
    matcher finder(text_, wanted.searchpat, matcher::settings_lines::skipped);
    const auto consent = approve_each == answer::yes ? &search::approval : &search::interruption;

    std::int64_t changes = 0;
    status_.show_changes(changes);
    std::optional<text_match> last;
    while (const auto match = finder.findnext(p)) {
        last = match;
        const verdict next = (this->*consent)(*match, wanted.searchpat.size());
        if (next == verdict::stop) break;
        p = next == verdict::replace ? finder.replace(*match, wanted.replpat) : match->end;
        if (next == verdict::replace) status_.show_changes(++changes);
    }
    if (last) view_.topat(last->start);
    text_.set_topline(top);
    status_.show_changes(changes);
    status_.show_outcome("Replace Complete");
}

search::verdict search::approval(const text_match& match, std::size_t length) {
    switch (ask_at(match, length, "Replace at the cursor location")) {
    case answer::yes: return verdict::replace;
    case answer::no: return verdict::skip;
    case answer::escape: break;
    }
    lastsearch_.reset();
    return verdict::stop;
}

search::verdict search::interruption(const text_match& match, std::size_t length) {
    if (!keys_.pollkey()) return verdict::replace;
    if (ask_at(match, length, "Stop replacement") != answer::no) return verdict::stop;
    status_.showwait();
    return verdict::replace;
}

void search::go_to(const text_match& match, std::size_t length) {
    view_.topat(match.start);
    view_.sethoffset(column_of(view_.curcell()) + static_cast<int>(length) - last_match_column);
}

answer search::ask_at(const text_match& match, std::size_t length, std::string_view question) {
    go_to(match, length);
    view_.preview();
    status_.endwait();
    return ask_.askyn(question);
}

}  // namespace kelvora::klve
