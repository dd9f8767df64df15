#include "engine/reader/object_reader.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvora::engine {
namespace {

/// The highest values of the first two operands.
struct position_limits {
    int x = 0;
    int y = 0;
};

constexpr position_limits pixels = {800, 250};
constexpr position_limits cells = {79, 24};

struct object_syntax {
    object_type type;
    /// The operands a1 up to this one must be there.
    int required = 0;
    /// The operands that may follow, all or none. There are none if these are 0.
    int first_optional = 0;
    int last_optional = 0;
    std::optional<position_limits> limits;
};

constexpr object_syntax object_table[] = {
    {object_type::button, 2, 3, 4},           {object_type::meter, 4, 5, 7, pixels},
    {object_type::hgauge, 4, 6, 7, pixels},   {object_type::vgauge, 4, 6, 7, pixels},
    {object_type::formfield, 3, 5, 5, cells}, {object_type::hotregion, 4},
    {object_type::lbutton, 2, 3, 5, cells},   {object_type::hypertext, 5, 6, 7, cells},
    {object_type::track, 4, 6, 7, pixels},
};

/// Its operands are laid out like a form field's, but for the width.
constexpr object_syntax dbform_syntax = {object_type::formfield, 2, 5, 5, cells};
constexpr int a5 = 4;

void checkcoord(const lexer& tokens, std::string_view text, int limit) {
    const std::int64_t coordinate = base::read_integer(text);
    if (coordinate < 0 || coordinate > limit) {
        tokens.kberror(lexer::no_tag, "Illegal text coordinates");
    }
}

void read_run(lexer& tokens, object_operands& operands, int first, int last) {
    for (int number = first; number <= last; ++number) {
        if (number != first) tokens.expecttok(",");
        operands[number - 1] = tokens.readword();
    }
}

object_operands read_operands(lexer& tokens, const object_syntax& syntax) {
    object_operands operands;
    tokens.expecttok(":");
    read_run(tokens, operands, 1, syntax.required);
    if (syntax.limits) {
        checkcoord(tokens, *operands[0], syntax.limits->x);
        checkcoord(tokens, *operands[1], syntax.limits->y);
    }

    const std::string separator = tokens.readword();
    if (separator == ";") return operands;
    if (separator != "," || syntax.first_optional == 0) tokens.report_expected(";");
    read_run(tokens, operands, syntax.first_optional, syntax.last_optional);
    tokens.expecttok(";");
    // Gauges and tracks have no step, but it is a5 that says whether the colours follow.
    if (syntax.last_optional > a5 && !operands[a5]) operands[a5].emplace();
    return operands;
}

}  // namespace

void read_object(object_type type, lexer& tokens, variable_store& variables,
                 display_objects& objects) {
    variable& bound = variables.findormakevar(tokens.readword());
    const object_syntax& syntax = *std::ranges::find(object_table, type, &object_syntax::type);
    objects.makeobj(bound, type, read_operands(tokens, syntax));
}

void read_dbform(lexer& tokens, display_objects& objects) {
    const std::string name = tokens.readword();
    const object_operands operands = read_operands(tokens, dbform_syntax);
    objects.makedbform(name, static_cast<int>(base::read_integer(*operands[0])),
                       static_cast<int>(base::read_integer(*operands[1])), operands[a5]);
}

}  // namespace kelvora::engine
