#include "klve/print_job.h"

#include <algorithm>
#include <utility>

#include "klve/text_codes.h"

namespace kelvora::klve {
namespace {

constexpr std::string_view new_line = "\r\n";
constexpr std::string_view new_page_command = "pa ";
/// A blank line and the number's own.
constexpr int page_number_lines = 2;

std::string new_lines(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += new_line;
    return bytes;
}

/// Puts `mark` under the last character of `text_line`.
void markline(std::string& line, std::string_view text_line, char mark) {
    line.resize(text_line.size(), ' ');
    line.back() = mark;
}

}  // namespace

void print_job::print(std::string_view text) {
    for (const char c : text) {
        if (!in_command_) {
            take(c);
        } else if (c == code::hard_return) {
            pagecmd();
        } else if (base::is_printable(c)) {
            command_ += base::to_lower(c);
        }
    }
}

void print_job::take(char c) {
    if (c == code::print_command) {
        in_command_ = true;
    } else if (is_line_end(c)) {
        end_line();
    } else if (!is_hidden(c)) {
        text_line_ += c == code::padding ? ' ' : c;
    } else if (is_style(c) && !text_line_.empty()) {
        if (c != code::bold) markline(underline_line_, text_line_, '_');
        if (c != code::underline) markline(bold_line_, text_line_, text_line_.back());
    }
}

void print_job::end_text() {
    if (!text_line_.empty()) end_line();
    if (in_command_) pagecmd();
}

void print_job::eject() {
    if (line_counter_ > 0) pageend();
}

void print_job::pagecmd() {
    in_command_ = false;
    if ((std::exchange(command_, {}) + ' ').starts_with(new_page_command)) {
        next_page();
    } else {
        target_.unknown_command();
    }
}

void print_job::end_line() {
    feed_to(settings_.top_margin);
    prnline(text_line_);
    prnline(underline_line_);
    prnline(bold_line_);
    feed_to(line_counter_ + settings_.line_spacing);
    if (settings_.lines_on_page - line_counter_ <= settings_.bottom_margin) next_page();
}

void print_job::prnline(std::string& line) {
    if (line.empty()) return;
    target_.prnout(std::string(settings_.page_offset, ' ') + std::exchange(line, {}) + '\r');
}

void print_job::feed_to(int line) {
    if (line <= line_counter_) return;
    const int fed = std::exchange(line_counter_, line);
    target_.prnout(new_lines(line - fed));
}

void print_job::pageend() {
    const int used = std::exchange(line_counter_, 0);
    int fed = std::max(used, settings_.lines_on_page - settings_.bottom_margin);
    std::string foot = new_lines(fed - used);
    const std::string number = std::to_string(++page_counter_);
    if (settings_.number_pages) {
        const int spare = settings_.page_width - static_cast<int>(number.size());
        foot.append(new_line).append(std::max(settings_.page_offset + spare / 2, 0), ' ');
        foot.append(number).append(new_line);
        fed += page_number_lines;
    }
    target_.prnout(foot + new_lines(settings_.lines_on_page - fed));
}

void print_job::next_page() {
    pageend();
    if (!settings_.continuous_forms) target_.await_sheet();
}

}  // namespace kelvora::klve
