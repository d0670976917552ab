/*
 * Keeps a clamped value and shows it through the anchors of the fill and the knob. Presses and
 * drags become a 0..1 place along the slide area, then a value that passes through set, where a
 * real change is stored, shown and only then announced. New limits or rounding send the present
 * value through set again.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine::ui {

float Slider::clampValue(float v) const {
    if (std::isnan(v)) v = min_;
    // The limits are sorted because std::clamp needs low <= high, while the minimum may be set
    // above the maximum.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) v = std::nearbyint(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    showValue();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    if (std::isnan(v)) return;
    min_ = v;
    set(value_, true);
    // An unchanged value still moves on the bar: 5 stands at 0.5 in 0..10 but at 1/6 in 4..10. set
    // returns early then, so the bar is redrawn here.
    showValue();
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    set(value_, true);
    showValue();
}

void Slider::setWholeNumbers(bool whole) {
    whole_ = whole;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    if (std::fabs(max_ - min_) < 1e-12f) return 0.0f;
    return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) return;
    setValue(min_ + (max_ - min_) * clamp01(t));
}

void Slider::showValue() {
    // From right to left, a place of 0.25 makes t 0.75: the fill spans 0.75..1 and both of the
    // knob's anchors sit at 0.75.
    float t = normalizedValue();
    if (reversed()) t = 1.0f - t;
    const int axis = horizontal() ? 0 : 1;
    auto along = [axis](Vec2 v, float at) {
        (axis == 0 ? v.x : v.y) = at;
        return v;
    };
    if (auto* fill = fillRect.get()) {
        // The fill spans from the slider's start to the value.
        Vec2 lo{0, 0}, hi{1, 1};
        if (reversed())
            lo = along(lo, t);
        else
            hi = along(hi, t);
        fill->setAnchors(lo, hi);
    }
    if (auto* knob = handleRect.get()) knob->setAnchors(along({0, 0}, t), along({1, 1}, t));
}

// The value under the pointer, along the area the knob slides in (else the fill's, else the slider's own).
void Slider::followPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    for (auto* part : {handleRect.get(), fillRect.get()})
        if (part && part->transform().parent())
            if ((area = part->transform().parent()->gameObject().getComponent<RectTransform>())) break;
    if (!area) area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    Vec2 local;
    if (!area->screenPointToLocal(e.position, local)) return;
    // The point is measured from the pivot, so the near edge is subtracted: in an area 200 wide
    // with a centred pivot, 50 gives (50 + 100) / 200 = 0.75.
    Rect r = area->rect();
    float t = horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0.0f) : (r.height > 0 ? (local.y - r.y) / r.height : 0.0f);
    t = clamp01(t);
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (e.button != PointerButton::Left || !isInteractable()) return;
    followPointer(e);
}

void Slider::onDrag(const PointerEventData& e) {
    if (e.button != PointerButton::Left || !isInteractable()) return;
    followPointer(e);
}

void Slider::awake() {
    Selectable::awake();
    showValue();
}

}  // namespace engine::ui
