#pragma once

#include <string>
#include <string_view>

namespace kelvora::klve {

struct prnsettings {
    int top_margin = 6;
    /// The page number is printed within it.
    int bottom_margin = 6;
    int line_spacing = 1;
    /// Blanks before every line.
    int page_offset = 10;
    int lines_on_page = 66;
    /// Serves only to centre the page number.
    int page_width = 65;
    bool continuous_forms = true;
    bool number_pages = true;
};

/// Where a print job's bytes go. To stop the job, an operation throws.
class print_target {
public:
    virtual ~print_target() = default;

    virtual void prnout(std::string_view bytes) = 0;
    /// Returns once the next sheet is in the printer.
    virtual void await_sheet() = 0;
    virtual void unknown_command() = 0;
};

/// Lays the text out on pages. Bold and underlined characters are printed by going over their line
/// again, which any printer can do.
class print_job {
public:
    print_job(const prnsettings& settings, print_target& target)
        : settings_(settings), target_(target) {}

    /// The next piece of the text.
    void print(std::string_view text);
    /// Prints a last line that has no line end.
    void end_text();
    /// Feeds out the page if anything is on it.
    void eject();

private:
    void take(char c);
    void pagecmd();
    void end_line();
    void prnline(std::string& line);
    void feed_to(int line);
    void pageend();
    void next_page();

    const prnsettings& settings_;
    print_target& target_;
    std::string text_line_;
    std::string underline_line_;
    std::string bold_line_;
    bool in_command_ = false;
    std::string command_;
    int line_counter_ = 0;
    int page_counter_ = 0;
};

}  // namespace kelvora::klve
