#pragma once
// A picture being painted, in linear 0..1 channels, turned into an engine
// texture at the end.
#include <string>
#include <vector>

#include "engine/core/assets.hpp"

namespace contentgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

Rgba mix(Rgba a, Rgba b, float t);
Rgba shade(Rgba c, float factor);  // scales the colour, keeps the alpha

class Canvas {
public:
    Canvas(int width, int height, Rgba fill);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }
    const Rgba& at(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    }

    // Paints over a pixel with the colour's alpha times `cover`; off-canvas pixels are ignored.
    void blend(int x, int y, Rgba c, float cover = 1.0f);
    // Corners inclusive of (x0, y0), exclusive of (x1, y1); clipped to the canvas.
    void fillRect(int x0, int y0, int x1, int y1, Rgba c);
    void frame(int x0, int y0, int x1, int y1, int thickness, Rgba c);
    void fillCircle(float cx, float cy, float radius, Rgba c);
    void line(float x0, float y0, float x1, float y1, float width, Rgba c);
    // A stroke with round ends, `radius` from the segment, smooth-edged.
    void fillCapsule(float x0, float y0, float x1, float y1, float radius, Rgba c);

    engine::Texture toTexture(std::string name) const;

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace contentgen
