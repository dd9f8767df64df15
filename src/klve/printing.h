#pragma once

#include "klve/forms.h"
#include "klve/print_job.h"
#include "klve/text_view.h"

namespace kelvora::klve {

/// The print command: the page settings, and the user's say in a running print.
class printing final : private print_target {
public:
    printing(text_view& view, text_buffer& text, platform::printer& printer, status_lines& status,
             keyboard& keys, prompts& ask)
        : view_(view), text_(text), printer_(printer), status_(status), keys_(keys), ask_(ask) {}

    /// Offers the settings in a form, and prints the whole text unless that is left with Esc.
    void printcmd(forms& form);

private:
    bool printform(forms& form);
    void printdoc();

    void prnout(std::string_view bytes) override;
    void await_sheet() override;
    void unknown_command() override { keys_.beep(); }

    text_view& view_;
    text_buffer& text_;
    platform::printer& printer_;
    status_lines& status_;
    keyboard& keys_;
    prompts& ask_;
    prnsettings settings_;
};

}  // namespace kelvora::klve
