#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/format.h"
#include "klve/klve.h"
#include "platform/memory/memory_machine.h"
#include "support/screen_text.h"

namespace kelvora::klve {

inline std::string repeat(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

/// "line 1" and so on, up to and including `last`.
inline std::string numbered_lines(int last, int first = 1) {
    std::string text;
    for (int n = first; n <= last; ++n) text += base::format("line %d\n", n);
    return text;
}

/// What a save writes for a text whose hard returns are written as '\n'.
inline std::string saved_form(std::string_view text) {
    std::string bytes;
    for (const char c : text) bytes += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return bytes + '\x1A';
}

/// The keys that switch Document mode on and set the margins.
inline std::string margins(int left, int right, char justify = 'n') {
    return base::format("<F4>%d<Enter>%d<Enter>%c<End><F9>", left, right, justify);
}

/// The editor on a PC in memory. When the keys run out it ends, and leaves its screen to look at.
struct editor : platform::memory_machine {
    editor() = default;
    explicit editor(std::string_view text) { files.put("doc.txt", text); }

    int edit(std::string_view keys, const platform::arguments& args = {"doc.txt"}) {
        user.type(keys);
        return run("klve", klve::run, args);
    }

    std::string file() const { return files.get("doc.txt").value_or("(no file)"); }
    std::string row(int number) const { return test::row_text(console.text(), number); }
    std::string message() const { return row(22); }
    /// The first rows of the text area.
    std::string text_rows(int count) const {
        return test::screen_text(console.text(), {3, 0, 2 + count, 79});
    }
    /// The cursor, with rows counted from the top of the text area.
    platform::position cursor() const {
        return {console.text().cursor().row - 3, console.text().cursor().col};
    }
    int attribute(int text_row, int col) const {
        return console.text().at({3 + text_row, col}).attr;
    }
};

struct edit_case {
    std::string what;
    std::string file;
    std::string keys;
    std::string expected;
};

/// Types the keys, saves, and expects the text.
inline void expect_saved(std::initializer_list<edit_case> cases) {
    for (const edit_case& c : cases) {
        editor pc(c.file);
        EXPECT_EQ(pc.edit(c.keys + "<Alt-F6>y"), 0) << c.what << ": " << pc.message();
        EXPECT_EQ(pc.file(), saved_form(c.expected)) << c.what;
    }
}

/// Types the keys and expects the first rows of the text area.
inline void expect_shown(std::initializer_list<edit_case> cases) {
    for (const edit_case& c : cases) {
        editor pc(c.file);
        pc.edit(c.keys);
        EXPECT_EQ(pc.text_rows(std::ranges::count(c.expected, '\n')), c.expected) << c.what;
    }
}

/// Types the keys and expects the error message.
inline void expect_error(std::initializer_list<edit_case> cases) {
    for (const edit_case& c : cases) {
        editor pc(c.file);
        pc.edit(c.keys);
        EXPECT_EQ(pc.message(), c.expected + "  Press Esc. █") << c.what;
    }
}

}  // namespace kelvora::klve
