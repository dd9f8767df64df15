#include "klve/printing.h"

#include <array>

namespace kelvora::klve {
namespace {

/// Thrown when the user stops the print.
struct print_stopped {};

template <typename Steps>
void until_stopped(const Steps& steps) {
    try {
        steps();
    } catch (const print_stopped&) {
    }
}

}  // namespace

void printing::printcmd(forms& form) {
    view_.scrtobuf();
    if (!printform(form)) return;
    status_.showwait("Printing");
    printdoc();
    text_.set_topline(0);
    status_.endwait();
}

bool printing::printform(forms& form) {
    prnsettings wanted = settings_;
    const std::array<fielddef, 8> printfields{{
        // label, its place, value column, width, value, up, down, minimum, maximum
        {"Top Margin", {3, 12}, 32, 2, &wanted.top_margin, 6, 2, 2, 60},
        {"Bottom Margin", {3, 48}, 68, 2, &wanted.bottom_margin, 7, 3, 2, 60},
        {"Line Spacing", {6, 12}, 32, 2, &wanted.line_spacing, 0, 4, 1, 8},
        {"Page Offset", {6, 48}, 68, 3, &wanted.page_offset, 1, 5, 0, 132},
        {"Lines on Page", {9, 12}, 32, 2, &wanted.lines_on_page, 2, 6, 1, 32767},
        {"Continuous Forms?", {9, 48}, 68, 3, &wanted.continuous_forms, 3, 7},
        {"Page Width", {12, 12}, 32, 3, &wanted.page_width, 4, 0, 1, 132},
        {"Number Pages?", {12, 48}, 68, 3, &wanted.number_pages, 5, 1},
    }};
    if (!form.runform(printfields)) return false;
    settings_ = wanted;
    return true;
}

void printing::printdoc() {
    print_job job(settings_, *this);
    until_stopped([&] {
        prnout("\r");
        text_.bytes().for_each_piece([&](std::string_view piece) { job.print(piece); });
        job.end_text();
    });
    until_stopped([&] { job.eject(); });
}

void printing::prnout(std::string_view bytes) {
    while (!printer_.print(bytes)) {
        keys_.beep();
        const std::optional<char> letter =
            ask_.askletter("Your printer is not ready.  Cancel print (C) or Retry (R):  ", "CR");
        if (letter != 'R') throw print_stopped{};
    }
    if (keys_.pollkey() && ask_.askyn("Stop printing, are you sure") == answer::yes) {
        throw print_stopped{};
    }
}

void printing::await_sheet() {
    status_.show_message("Press any key to continue, Esc to quit.");
    const keycode typed = keys_.rawkey();
    status_.restore_message_row();
    if (typed == key::escape) throw print_stopped{};
}

}  // namespace kelvora::klve
