#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

// Shows a room's event object the first time the player walks in (always, or
// with a chance of 6 in 11), then removes itself.
class Events : public engine::Component {
public:
    float type = 1;  // 1: always; anything else: 6 in 11
    engine::Handle<engine::GameObject> Event;

    void StartEvent();
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool done_ = false;  // removal waits for the end of the frame; a second entry before then must not roll again
};

// Grants one achievement on every entry of the player.
class AchievementTrigger : public engine::Component {
public:
    std::string Achievement;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace world
