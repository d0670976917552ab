/*
 * Draws shapes from distance functions: each drawing method works out a bounding box and a formula
 * for the distance to its edge, and paint turns both into blended pixels. Shape coordinates are in
 * steps, and only paint converts them to pixels through unit_. The outline settings are shared
 * state read at each draw, so they affect later shapes but not earlier ones. The slot backdrop
 * works apart from this and overwrites every pixel, so it has to come before any shape.
 */
#include "contentgen/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace contentgen {

// The shorter side counts as 64 steps: a 128 by 256 canvas has 2 pixels per step.
Shapes::Shapes(Canvas& canvas)
    : c_(canvas), unit_(static_cast<float>(std::min(canvas.width(), canvas.height())) / 64.0f) {}

// `distance` gives, for a point in steps, how far outside the shape it lies
// (negative inside); edges are smoothed over one pixel.
template <class Distance>
void Shapes::paint(Box bounds, Distance distance, Rgba top, Rgba bottom) {
    // The box grows by the outline and one spare pixel, or the smoothed rim would be cut off.
    const float grow = outlineWidth_;
    const int x0 = static_cast<int>(std::floor((bounds.x0 - grow) * unit_)) - 1;
    const int x1 = static_cast<int>(std::ceil((bounds.x1 + grow) * unit_)) + 1;
    const int y0 = static_cast<int>(std::floor((bounds.y0 - grow) * unit_)) - 1;
    const int y1 = static_cast<int>(std::ceil((bounds.y1 + grow) * unit_)) + 1;
    // A floor on the height keeps the gradient division valid for a flat box.
    const float height = std::max(bounds.y1 - bounds.y0, 1e-3f);
    // Pass 0 lays down the shape enlarged by the outline, and pass 1 paints the fill over it, so
    // the outline shows only outside the true edge. Without an outline, pass 0 is skipped.
    for (int pass = grow > 0 ? 0 : 1; pass < 2; ++pass)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float sx = (static_cast<float>(x) + 0.5f) / unit_, sy = (static_cast<float>(y) + 0.5f) / unit_;
                const float d = distance(sx, sy) - (pass == 0 ? grow : 0.0f);
                // Scaling by unit_ turns steps into pixels: a pixel centre on the edge gets cover
                // 0.5, half a pixel inside gets 1, and half a pixel outside gets 0.
                const float cover = std::clamp(0.5f - d * unit_, 0.0f, 1.0f);
                if (cover <= 0) continue;
                const Rgba colour = pass == 0 ? outlineColour_ : mix(top, bottom, std::clamp((sy - bounds.y0) / height, 0.0f, 1.0f));
                c_.blend(x, y, colour, cover);
            }
}

void Shapes::roundRect(Box b, float r, Rgba top, Rgba bottom) {
    const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    // Half sizes of the core left after taking r off each side; the distance to that core minus r
    // gives the rounded edge. With a box from 0 to 20 and r = 4 the core half size is 6, so the
    // point (22, 10) measures 6 - 4 = 2 outside.
    const float hx = (b.x1 - b.x0) / 2 - r, hy = (b.y1 - b.y0) / 2 - r;
    paint(
        b,
        [=](float x, float y) {
            const float dx = std::max(std::fabs(x - cx) - hx, 0.0f), dy = std::max(std::fabs(y - cy) - hy, 0.0f);
            const float inside = std::min(std::max(std::fabs(x - cx) - hx, std::fabs(y - cy) - hy), 0.0f);
            return std::hypot(dx, dy) + inside - r;
        },
        top, bottom);
}

void Shapes::ellipse(float cx, float cy, float rx, float ry, Rgba top, Rgba bottom) {
    // The distance is exact for a circle and an estimate otherwise. With radii 10 and 5, an
    // outline comes out twice as wide at the ends of the long axis. Both radii must be above zero.
    paint(
        {cx - rx, cy - ry, cx + rx, cy + ry},
        [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry); }, top,
        bottom);
}

void Shapes::capsule(float x0, float y0, float x1, float y1, float radius, Rgba colour) {
    const float dx = x1 - x0, dy = y1 - y0, lengthSquared = dx * dx + dy * dy;
    paint(
        {std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius, std::max(y0, y1) + radius},
        [=](float x, float y) {
            // The nearest place on the segment, 0 at the first end and 1 at the second; clamping
            // it makes the round ends. Equal ends give a dot.
            const float t = lengthSquared > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            return std::hypot(x - x0 - dx * t, y - y0 - dy * t) - radius;
        },
        colour, colour);
}

void Shapes::ring(float cx, float cy, float rx, float ry, float width, Rgba colour) {
    paint(
        {cx - rx - width, cy - ry - width, cx + rx + width, cy + ry + width},
        [=](float x, float y) {
            // Taking the absolute value measures from the line of the ellipse both ways, so half
            // the width lies inside it and half outside.
            return std::fabs((std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry)) - width / 2;
        },
        colour, colour);
}

void Shapes::quad(const float (&x)[4], const float (&y)[4], Rgba top, Rgba bottom) {
    Box b{x[0], y[0], x[0], y[0]};
    for (int i = 1; i < 4; ++i) b = {std::min(b.x0, x[i]), std::min(b.y0, y[i]), std::max(b.x1, x[i]), std::max(b.y1, y[i])};
    // Winding of the corners (a repeated corner makes a triangle), so "inside" is the same side of every edge.
    const float area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    // The sign comes from the first three corners, so those must be distinct.
    const float turn = area >= 0 ? 1.0f : -1.0f;
    paint(
        b,
        [=](float px, float py) {
            float worst = -1e9f;
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                const float ex = x[j] - x[i], ey = y[j] - y[i], length = std::hypot(ex, ey);
                if (length < 1e-4f) continue;  // a repeated corner: a triangle
                // The largest distance over the edges is negative only when the point is inside
                // all of them. In a square from 0 to 10 the point (5, 5) gives -5, and (5, -3)
                // gives 3 from the top edge.
                worst = std::max(worst, -turn * (ex * (py - y[i]) - ey * (px - x[i])) / length);
            }
            return worst;
        },
        top, bottom);
}

void slotBackdrop(Canvas& c, Rgba glow) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Distances are fractions of each side, so the glow stretches with the canvas. It is
            // gone at 0.625 from its centre, where d * 1.6 reaches 1.
            const float d = std::hypot((static_cast<float>(x) + 0.5f) / w - 0.5f, (static_cast<float>(y) + 0.5f) / h - 0.4f);
            c.at(x, y) = mix(glow, Rgba{0.05f, 0.05f, 0.055f, 1}, std::clamp(d * 1.6f, 0.0f, 1.0f));
        }
}

}  // namespace contentgen
