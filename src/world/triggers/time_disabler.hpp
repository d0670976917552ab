#pragma once
#include "engine/core/component.hpp"

namespace world {

// The tag of the statue creature's teleport points.
inline constexpr const char* kTeleportPointTag = "ZEV173Teleport";

// A teleport point of the statue creature that a soldier has just reached: it
// leaves every search by its tag for 30 s.
class TimeDisabler : public engine::Component {
public:
    bool disabled = false;

    void StartTimer();
    void RestoreTagLater();

    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace world
