#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/slider.hpp"

namespace content {

// A progress bar that glides to each new target in a hundred small timed
// steps instead of jumping there.
class SlideGUI : public engine::Component {
public:
    engine::Handle<engine::ui::Slider> Slid;  // the slider on the same object
    float TempInt = 0;    // where the running glide started
    float TargetInt = 0;  // where it goes
    float deltaT = 0;     // share of the way covered

    // Glides from the present value to the target, a step every 0.01 s.
    void SetValue(float target);
    // The same with a step every 0.003 s.
    void SetValueFast(float target);
    // One step of the running glide; run only by the bar's own repetition.
    void EaseStep();

    void awake() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void glide(float target, float stepSeconds);
};

}  // namespace content
