/*
 * Stores a rectangle as a corner and a size, and derives the opposite corner, centre, hit test and
 * overlap from them.
 */
#pragma once
#include <algorithm>

#include "engine/core/math.hpp"

namespace engine::ui {

// An axis-aligned rectangle: x, y its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on the shared edge of two rectangles lies in
    // both.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    static Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    Rect intersection(const Rect& o) const {
        Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vec2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        // Without overlap the upper corner is raised to the lower one: x spans 0..10 and 20..30
        // give width 0 at x 20, not -10.
        return fromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
