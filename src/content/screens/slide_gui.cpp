#include "content/screens/slide_gui.hpp"

#include "engine/core/game_object.hpp"

namespace content {

void SlideGUI::awake() { Slid = gameObject().getComponent<engine::ui::Slider>(); }

void SlideGUI::describeMethods(engine::MethodTable& m) const { m.add("EaseStep", &SlideGUI::EaseStep); }

void SlideGUI::SetValue(float target) { glide(target, 0.01f); }

void SlideGUI::SetValueFast(float target) { glide(target, 0.003f); }

void SlideGUI::glide(float target, float stepSeconds) {
    if (!Slid) return;
    TempInt = Slid->value();
    TargetInt = target;
    deltaT = 0;
    // A new target replaces the running glide rather than racing it.
    cancelInvoke("EaseStep");
    invokeRepeating("EaseStep", stepSeconds, stepSeconds);
}

void SlideGUI::EaseStep() {
    if (!Slid) return;
    deltaT += 0.01f;
    // A hundred float steps of 0.01 sum to just under 1; the hundredth sets the target.
    Slid->setValue(deltaT <= 0.9999f ? TempInt + deltaT * (TargetInt - TempInt) : TargetInt);
    // The slider clamps and may round, so arrival is read back from it.
    if (Slid->value() == TargetInt) {
        TempInt = TargetInt = deltaT = 0;
        cancelInvoke();
    }
}

}  // namespace content
