#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/numbers.h"
#include "data/graphics/canvas.h"
#include "engine/host.h"

namespace kelvora::data {

/// What the two colours are for depends on the type of object.
struct colour_pair {
    int colour1 = colour::white;
    int colour2 = colour::light_grey;
};

/// What a rule base declares about one display object. Operands are numbered from 1.
struct declaration {
    engine::object_type type;
    engine::variable& bound;
    const engine::object_operands& operands;

    const std::optional<std::string>& text(int n) const { return operands[n - 1]; }
    int integer(int n) const {
        return base::saturate<std::int16_t>(base::read_integer(text(n).value_or("")));
    }
    float real(int n) const { return engine::to_single(base::read_real(text(n).value_or(""))); }

    /// Operand `n` and the next, as a pixel, as a column and a row, or as optional colours.
    point pixel(int n) const { return {integer(n), integer(n + 1)}; }
    position cell(int n) const { return {integer(n + 1) - 1, integer(n) - 1}; }
    colour_pair colours(int n) const {
        return text(n) ? colour_pair{integer(n), integer(n + 1)} : colour_pair{};
    }
};

}  // namespace kelvora::data
