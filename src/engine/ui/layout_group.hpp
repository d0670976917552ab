#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object one after another from the top left, for
// lists of copied panels. The UI system arranges every frame, so copies added or removed
// in code line up by the next frame (or at once through arrange()).
class LayoutGroup : public Component {
public:
    Padding padding;
    // Grows or shrinks the object's height to hold every child (the content of a scroll area).
    bool fitHeight = false;

    virtual void arrange() = 0;

protected:
    std::vector<RectTransform*> children() const;
    // Puts a child's top-left corner at (x, y) below the inner top-left corner.
    void placeChild(RectTransform& child, float x, float y) const;
    void fitTo(float contentHeight);
};

// A column: each child keeps its height; with controlChildWidth it spans the inner width.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = true;

    void arrange() override;
};

// Rows of equal cells, left to right and then down.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    // Cells per row; 0 fits as many as the inner width holds (at least one).
    int fixedColumns = 0;

    void arrange() override;
};

}  // namespace engine::ui
