#pragma once
#include <string>

#include "engine/core/component.hpp"

namespace world {

// A room's entry trigger: records the room and its zone in the hub, allows or
// forbids saving, asks for the room's music and counts the room as found once.
class AmbienceRoom : public engine::Component {
public:
    std::string sound;  // music entry asked for on entry; empty for none
    std::string roomName;
    int zone = 0;  // 0 light, 1 heavy, 2 entrance
    bool entered = false;

    // Whether the player is inside this room's volume now.
    bool playerInside() const { return playerInside_; }

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool playerInside_ = false;
};

}  // namespace world
