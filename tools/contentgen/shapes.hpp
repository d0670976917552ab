#pragma once
// Smooth-edged solid shapes lit from above, for pictures of things (item
// icons, emblems): each is filled from a top colour to a bottom one and may
// carry a dark outline, in a frame of `unit`-sized steps so a drawing made on
// a 64-step square fits a picture of any size.
#include "contentgen/canvas.hpp"

namespace contentgen {

struct Box {
    float x0, y0, x1, y1;
};

class Shapes {
public:
    Shapes(Canvas& canvas, float unit) : c_(canvas), unit_(unit) {}
    // Shapes on a 64-step square scaled to the canvas.
    explicit Shapes(Canvas& canvas);

    // A rectangle with rounded corners of radius r.
    void roundRect(Box b, float r, Rgba top, Rgba bottom);
    void ellipse(float cx, float cy, float rx, float ry, Rgba top, Rgba bottom);
    // A stroke with round ends between two points.
    void capsule(float x0, float y0, float x1, float y1, float radius, Rgba colour);
    // A ring: the band between two ellipses of one centre.
    void ring(float cx, float cy, float rx, float ry, float width, Rgba colour);
    // A convex quadrilateral, corners in order; repeat a corner for a triangle.
    void quad(const float (&x)[4], const float (&y)[4], Rgba top, Rgba bottom);

    // Shapes drawn after this get an outline this many steps wide, of this colour.
    void outline(float width, Rgba colour) {
        outlineWidth_ = width;
        outlineColour_ = colour;
    }

    float unit() const { return unit_; }
    Canvas& canvas() { return c_; }

private:
    template <class Distance>
    void paint(Box bounds, Distance distance, Rgba top, Rgba bottom);

    Canvas& c_;
    float unit_;
    float outlineWidth_ = 0;
    Rgba outlineColour_{0, 0, 0, 1};
};

// A dark backdrop fading out from the middle, as behind an item in a slot.
void slotBackdrop(Canvas& c, Rgba glow);

}  // namespace contentgen
