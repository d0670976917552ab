#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

// The rectangle of a UI object inside its parent's. Anchors are points of the
// parent's rectangle in 0..1 units; the anchored position is the pivot's offset
// from the point between the anchors; the size is the anchors' span plus sizeDelta.
//
// Under a screen canvas, world positions are screen pixels from the lower left, so
// game code may also move a widget by its transform (a dragged slot following the
// pointer); the rectangle picks such moves up.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 d);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // The corners' distances from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 o);
    void setOffsetMax(Vec2 o);
    // Sets sizeDelta so that the rectangle gets this size in the parent as it is now.
    void setSize(Vec2 size);
    // Fills the parent: anchors at its corners, no offsets.
    void stretchToParent();

    Vec2 size() const;
    // In the object's own units, measured from the pivot.
    Rect rect() const;
    // Corners in world space (screen pixels under a screen canvas): lower left, upper left,
    // upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;
    // The screen area the rectangle covers.
    Rect screenRect() const;
    // The screen-to-rectangle conversion: a screen point in the rectangle's own units,
    // measured from the pivot. False when the point cannot be mapped (a rectangle seen edge on).
    bool screenPointToLocal(Vec2 screenPoint, Vec2& local) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    // Re-applies the anchored position after the parent's size changed; the UI system
    // does this every frame.
    void refresh();

    void awake() override;

private:
    RectTransform* parentRect() const;
    bool isScreenRoot() const;
    Vec2 parentSize() const;
    Vec2 anchorReference() const;  // in the parent's units, from the parent's pivot
    void adoptMoves() const;
    void place();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchored_;
    mutable Vec2 placed_;  // the transform's local x, y as last written here
    mutable bool placedOnce_ = false;
};

// The size of the screen the UI lays out on: the world's screen, or the default size headless.
Vec2 screenSize(const World& world);

}  // namespace engine::ui
