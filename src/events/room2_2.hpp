#pragma once
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace player {
class RotateObject;
}

namespace events {

// The corridor with the big fan: each time the room comes back into play there
// is one chance in ten that the fan changes state, a running one switching
// off and spinning down, a stopped one switching on, spinning up and humming
// again 2 s later. The speed moves 0.1 a frame. Nothing of it is saved.
class room2_2 : public engine::Component {
public:
    engine::Handle<engine::GameObject> fan;
    engine::Handle<player::RotateObject> fanRotator;
    bool fan_enabled = true;
    engine::AudioClipPtr on, off, idle;
    bool changeRot = false;

    static constexpr float kRunning = 50, kStep = 0.1f, kHumAfter = 2;

    void onEnable() override;
    void start() override;
    void update() override;

    static EventScript script();

private:
    engine::AudioSource* voice() const;
};

}  // namespace events
