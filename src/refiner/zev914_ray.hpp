#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"

namespace refiner {

class ZEV914;
class ZEV914knob;
class ZEV914key;

// The volume in front of the machine's panel: while the player stands in it,
// the centre of the screen aims the hand icon at the knob or the key (only while
// the machine is idle), and a tap works the control the icon marked after the
// previous frame.
class ZEV914Ray : public engine::Component {
public:
    bool rayEnabled = false;  // the player is inside the volume
    engine::Handle<ZEV914key> key;
    engine::Handle<ZEV914knob> knob;
    engine::Handle<ZEV914> zev;
    engine::Handle<events::TttService> hand;

    // The names of the parents of the controls' colliders.
    static constexpr const char* kKnobName = "914knob";
    static constexpr const char* kKeyName = "914key";

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void tap();
    void aim();
};

}  // namespace refiner
