/*
 * Converts between the text of a number and a distance along a scale, both ways, using the limits
 * from the declaration.
 */
#include "data/graphics/instrument.h"

#include <cmath>

namespace kelvora::data {

instrument::instrument(const declaration& declared, canvas surface)
    : dispobj(declared, surface),
      origin_(declared.pixel(1)),
      colours_(declared.colours(6)),
      minval_(declared.real(3)),
      maxval_(declared.real(4)) {}

float instrument::scaled(std::string_view value, float length) const {
    const float number = engine::to_single(base::read_real(value));
    // The equality test keeps the division below from dividing by zero. With limits 0 and 200 and
    // length 1, a value of 50 gives 0.25.
    if (number <= minval_ || minval_ == maxval_) return 0;
    if (number >= maxval_) return length;
    // A range near the limit of single precision overflows on the way; fmin copes with that.
    return std::fmin(length * (number - minval_) / (maxval_ - minval_), length);
}

std::string instrument::value_at(int distance, int length) const {
    // Widening to double first keeps the range of two finite floats from overflowing.
    return written(minval_ + (double{maxval_} - minval_) * distance / length);
}

std::string instrument::written(double number) {
    return engine::trimnum(base::write_fixed(number));
}

}  // namespace kelvora::data
