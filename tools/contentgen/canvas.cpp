/*
 * Paints shapes into a buffer of float pixels and turns the result into an 8-bit texture. Each
 * shape ends in blend, which clips to the canvas and mixes the colour in, so shapes may hang over
 * the edge and later ones cover earlier ones. toTexture copies the pixels out and leaves the
 * canvas as it was.
 */
#include "contentgen/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace contentgen {

Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(Rgba c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Canvas::blend(int x, int y, Rgba c, float cover) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float t = std::clamp(c.a * cover, 0.0f, 1.0f);
    Rgba& p = at(x, y);
    p.r += (c.r - p.r) * t;
    p.g += (c.g - p.g) * t;
    p.b += (c.b - p.b) * t;
    p.a = p.a + (1.0f - p.a) * t;
}

void Canvas::fillRect(int x0, int y0, int x1, int y1, Rgba c) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) blend(x, y, c);
}

// The thickness grows inwards. The side strips start below the top one and end above the bottom
// one, so a translucent colour isn't laid twice on the corners.
void Canvas::frame(int x0, int y0, int x1, int y1, int thickness, Rgba c) {
    fillRect(x0, y0, x1, y0 + thickness, c);
    fillRect(x0, y1 - thickness, x1, y1, c);
    fillRect(x0, y0 + thickness, x0 + thickness, y1 - thickness, c);
    fillRect(x1 - thickness, y0 + thickness, x1, y1 - thickness, c);
}

void Canvas::fillCircle(float cx, float cy, float radius, Rgba c) {
    int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
    int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Measured from the pixel's middle, hence the 0.5. Cover falls from 1 to 0 over one
            // pixel across the rim: for radius 5 it is 1 at distance 4.5, 0.5 at 5 and 0 at 5.5.
            float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            blend(x, y, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgba c) {
    float length = std::hypot(x1 - x0, y1 - y0);
    // Two stamps per pixel of length leave no gaps; at least one step keeps the division below
    // from being by zero when both ends meet.
    int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        blend(static_cast<int>(x), static_cast<int>(y), c);
        if (width > 1.5f) fillCircle(x, y, width * 0.5f, c);
    }
}

void Canvas::fillCapsule(float x0, float y0, float x1, float y1, float radius, Rgba c) {
    const float dx = x1 - x0, dy = y1 - y0, lengthSquared = dx * dx + dy * dy;
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - radius - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + radius + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - radius - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + radius + 1));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
            // The nearest point of the segment, as a share of its length. Clamping it gives the
            // round ends; a segment of no length becomes a circle.
            const float t = lengthSquared > 0 ? std::clamp((px * dx + py * dy) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            const float d = std::hypot(px - dx * t, py - dy * t);
            blend(x, y, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
}

engine::Texture Canvas::toTexture(std::string name) const {
    engine::Texture t;
    t.name = std::move(name);
    t.width = width_;
    t.height = height_;
    t.rgba.resize(pixels_.size() * 4);
    // Clamped first, since shade can push a channel past 1: 1.2 would become 306 and wrap to 50 in
    // a byte.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        t.rgba[i * 4 + 0] = byte(pixels_[i].r);
        t.rgba[i * 4 + 1] = byte(pixels_[i].g);
        t.rgba[i * 4 + 2] = byte(pixels_[i].b);
        t.rgba[i * 4 + 3] = byte(pixels_[i].a);
    }
    return t;
}

}  // namespace contentgen
