#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace creatures {
class ZEV008Service;
}
namespace world {
class RoomTemplates;
}

namespace devices {

// A screen that blinks between two pictures once a second while its lockdown
// lasts, and shows its clear picture for good once it is over: the light
// zone's lockdown in zone 1, the infection room's elsewhere.
class LockDownMonitor : public engine::Component {
public:
    engine::Handle<engine::GameObject> m1, m2, clear;
    engine::Handle<world::RoomTemplates> rt;
    engine::Handle<creatures::ZEV008Service> zev008;
    int blinkPhase = 0;
    int zone = 0;

    static constexpr float kTickSeconds = 1.0f;

    void LockdownTick();
    void BlinkScreens();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void showClear();
};

}  // namespace devices
