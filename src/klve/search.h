#pragma once

#include <optional>
#include <string>

#include "klve/matcher.h"
#include "klve/prompts.h"
#include "klve/text_view.h"

namespace kelvora::klve {

/// The commands that search and replace, always from the cursor towards the end of the text.
class search {
public:
    search(text_view& view, text_buffer& text, platform::text_screen& screen, status_lines& status,
           keyboard& keys, prompts& ask)
        : view_(view), text_(text), screen_(screen), status_(status), keys_(keys), ask_(ask) {}

    void searchcmd() { prompt_and_run(kind::search); }
    void replcmd() { prompt_and_run(kind::replace); }
    void globreplcmd() { prompt_and_run(kind::global_replace); }
    void repeatcmd();

    /// Leaves nothing to repeat, and clears the prompt rows.
    void reset();

private:
    enum class kind { search, replace, global_replace };
    struct request {
        kind what = kind::search;
        std::string searchpat;
        std::string replpat;
    };
    enum class verdict { replace, skip, stop };

    void prompt_and_run(kind what);
    std::optional<request> searchprompt(kind what);
    std::optional<std::string> read_text(int row);
    void run(const request& wanted);

    void find_once(const request& wanted);
    void replace_all(const request& wanted);
    verdict approval(const text_match& match, std::size_t length);
    verdict interruption(const text_match& match, std::size_t length);
    void go_to(const text_match& match, std::size_t length);
    answer ask_at(const text_match& match, std::size_t length, std::string_view question);

    text_view& view_;
    text_buffer& text_;
    platform::text_screen& screen_;
    status_lines& status_;
    keyboard& keys_;
    prompts& ask_;
    std::optional<request> lastsearch_;
};

}  // namespace kelvora::klve
