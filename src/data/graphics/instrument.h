#pragma once

#include "data/graphics/dispobj.h"

namespace kelvora::data {

/// A display object that shows a number on a scale: a meter, a gauge or a track. Its shapes are
/// laid out from its own origin.
class instrument : public dispobj {
protected:
    instrument(const declaration& declared, canvas surface);

    point at(point offset) const { return {origin_.x + offset.x, origin_.y + offset.y}; }
    rect at(const rect& offsets) const { return offsets.moved_by(origin_); }

    /// How far up a scale of this length a value lies. What is out of range lies at an end, and
    /// on a scale with no range everything lies at the start.
    float scaled(std::string_view value, float length) const;
    /// The value that lies `distance` up a scale of this length.
    std::string value_at(int distance, int length) const;
    static std::string written(double number);

    const point origin_;
    const colour_pair colours_;

private:
    float minval_;
    float maxval_;
};

}  // namespace kelvora::data
