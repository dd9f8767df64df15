/*
 * Replaces the {fields} of a text by the values of variables. `fill_fields` walks the text from
 * brace to brace, `parse_field` splits what a field says, and `field_values` looks up the variable
 * and lays out its values.
 */
#include "shell/field_text.h"

#include "shell/terms.h"

namespace kelvora::shell {
namespace {

constexpr int width_digits = 2;

struct field {
    bool with_cf = false;
    /// 0 for as wide as it takes.
    std::size_t width = 0;
    std::string name;
};

/// `inside` is what stands between the braces.
field parse_field(std::string_view inside) {
    field parsed{.with_cf = inside.starts_with('#')};
    if (parsed.with_cf) inside.remove_prefix(1);
    // Takes two digits at most, so {123name} has width 12 and the name "3name".
    for (int i = 0; i < width_digits && !inside.empty() && base::is_digit(inside.front()); ++i) {
        parsed.width = 10 * parsed.width + (inside.front() - '0');
        inside.remove_prefix(1);
    }
    parsed.name = inside;
    std::erase_if(parsed.name, base::is_space);
    return parsed;
}

// At width 5, "abc" becomes "  abc" and "abcdefg" becomes "abcde".
std::string fitted(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    if (width > 0) text.resize(width);
    return text;
}

std::string field_values(const field& wanted, engine::knowledge_base& kb) {
    const engine::variable* holder = kb.variables.findvar(wanted.name);
    // Covers an unknown variable as well as one without values. The field still takes up its width
    // in blanks, so columns stay aligned.
    if (!engine::first_value(holder)) return fitted({}, wanted.width);

    std::string lines;
    for (const engine::valnode& node : holder->values) {
        std::string value = with_blanks_for_underscores(node.text());
        // Added before fitting, so the certainty counts towards the width and can be cut off.
        if (wanted.with_cf) value += kb.msgtab.format(msg::field_cf, node.cf);
        lines += fitted(std::move(value), wanted.width) + '\r';
    }
    // Without the last '\r', the text after the field goes on in the same line.
    lines.pop_back();
    return lines;
}

}  // namespace

std::string fill_fields(std::string_view text, engine::knowledge_base& kb) {
    std::string filled;
    for (;;) {
        const std::size_t open = text.find('{');
        const std::string_view plain = text.substr(0, open);
        filled += kb.options.runtimemode ? with_blanks_for_underscores(plain) : std::string(plain);

        // With no '{' left, `open` is npos and this search fails too, so one test ends both the
        // finished text and an unclosed field.
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) return filled;
        const field next = parse_field(text.substr(open + 1, close - open - 1));
        if (next.name.size() > engine::variable_store::max_name_length) return filled;
        filled += field_values(next, kb);
        text.remove_prefix(close + 1);
    }
}

}  // namespace kelvora::shell
