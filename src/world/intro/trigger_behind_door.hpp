#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "story/api/intro_services.hpp"

namespace world {

// Slams the cell door shut behind whatever passes and ends the guard's wait for
// the player to leave the cell; once the guard gasses the cell the volume turns solid.
class TriggerBehindDoor : public engine::Component {
public:
    engine::Handle<story::IntroDoorService> Door;
    bool playedcloseddoor = false;
    engine::Handle<story::IntroGuardService> guard1;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace world
