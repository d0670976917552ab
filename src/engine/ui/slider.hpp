#pragma once
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by pressing or dragging along the
// slider or from code. The value is always clamped, and rounded (halves to even)
// when whole numbers are asked for; each change calls the change handlers.
class Slider : public Selectable, public DragHandler {
public:
    // The bar filled up to the value and the knob placed at it; both optional.
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // The value's place between minimum and maximum, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    bool useDragThreshold() const override { return false; }
    void awake() override;

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void showValue();
    void followPointer(const PointerEventData& e);
    bool horizontal() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft; }
    bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool whole_ = false;
};

}  // namespace engine::ui
