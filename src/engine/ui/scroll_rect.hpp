#pragma once
#include "engine/core/component.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

// Clips the drawing of the objects below it, and the pointer's hits on them, to its
// rectangle: the window of a scroll area.
class RectMask : public Component {};

// A window onto a larger content rectangle, moved by dragging or by the scroll wheel
// and kept from leaving the window open: content smaller than the window sits at its top
// left, larger content always covers it.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    Handle<RectTransform> content;
    // The window; none means the scroll area's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    // Pixels per step of the wheel.
    float scrollSensitivity = 20.0f;

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    // Pulls the content back inside the rules above; the UI system calls it every frame.
    void keepContentInView();

    void onDrag(const PointerEventData& e) override;
    void onScroll(const PointerEventData& e) override;

private:
    RectTransform* view() const;
    // The content's and the window's rectangles in the window's own units.
    bool bounds(Rect& contentBox, Rect& viewBox) const;
    void moveContent(Vec2 delta);
};

}  // namespace engine::ui
