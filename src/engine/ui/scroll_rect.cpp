/*
 * Slides a content rectangle behind a window by changing its anchored position. Drags, wheel steps
 * and normalized positions all end in keepContentInView, which measures both boxes through bounds
 * and shifts the content back within its limits. No scroll position is stored: the content's own
 * place is the state, and normalizedPosition is worked out from it.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine::ui {

RectTransform* ScrollRect::view() const {
    if (auto* v = viewport.get()) return v;
    return gameObject().getComponent<RectTransform>();
}

// Fails without a content or a window, and its callers then move nothing. The corners go through
// world space and are boxed again, so rotated or scaled content still gets an upright box in the
// window's units.
bool ScrollRect::bounds(Rect& contentBox, Rect& viewBox) const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return false;
    viewBox = v->rect();
    auto corners = c->worldCorners();
    Vec3 lo = v->transform().inverseTransformPoint(corners[0]);
    Vec3 hi = lo;
    for (const Vec3& w : corners) {
        Vec3 p = v->transform().inverseTransformPoint(w);
        lo = min(lo, p);
        hi = max(hi, p);
    }
    contentBox = Rect::fromMinMax({lo.x, lo.y}, {hi.x, hi.y});
    return true;
}

void ScrollRect::moveContent(Vec2 delta) {
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (auto* c = content.get()) c->setAnchoredPosition(c->anchoredPosition() + delta);
    keepContentInView();
}

void ScrollRect::keepContentInView() {
    Rect cb, vb;
    if (!bounds(cb, vb)) return;
    // For content larger than the window the limits are in order: window 0..100 and content
    // 20..320 give clamp(0, -220, -20) = -20, which closes the gap on the left.
    Vec2 shift{0, 0};
    // Along x the content keeps its left edge in view, along y its top edge.
    if (cb.width <= vb.width)
        shift.x = vb.xMin() - cb.xMin();
    else
        shift.x = std::clamp(0.0f, vb.xMax() - cb.xMax(), vb.xMin() - cb.xMin());
    if (cb.height <= vb.height)
        shift.y = vb.yMax() - cb.yMax();
    else
        shift.y = std::clamp(0.0f, vb.yMax() - cb.yMax(), vb.yMin() - cb.yMin());
    if (shift.x != 0 || shift.y != 0)
        if (auto* c = content.get()) c->setAnchoredPosition(c->anchoredPosition() + shift);
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!bounds(cb, vb)) return {0, 0};
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        // Content 300 wide at -50 behind a window 0..100 has 200 of room and stands at 50 / 200 =
        // 0.25.
        float room = contentSize - viewSize;
        return room <= 0 ? 0.0f : clamp01((viewMin - contentMin) / room);
    };
    return {axis(cb.x, cb.width, vb.x, vb.width), axis(cb.y, cb.height, vb.y, vb.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    Rect cb, vb;
    if (!bounds(cb, vb)) return;
    Vec2 target{vb.x - clamp01(position.x) * std::max(0.0f, cb.width - vb.width),
                vb.y - clamp01(position.y) * std::max(0.0f, cb.height - vb.height)};
    Vec2 delta = target - cb.min();
    // An axis with no room to scroll is left to keepContentInView.
    if (cb.width <= vb.width) delta.x = 0;
    if (cb.height <= vb.height) delta.y = 0;
    if (auto* c = content.get()) c->setAnchoredPosition(c->anchoredPosition() + delta);
    keepContentInView();
}

void ScrollRect::onDrag(const PointerEventData& e) {
    if (e.button == PointerButton::Left) moveContent(e.delta);
}

void ScrollRect::onScroll(const PointerEventData& e) {
    // A wheel turned away from the player shows what lies above.
    Vec2 d = e.scrollDelta * scrollSensitivity;
    moveContent({-d.x, -d.y});
}

}  // namespace engine::ui
