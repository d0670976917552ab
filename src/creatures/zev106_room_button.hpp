#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace world {
class RoomTemplates;
}

namespace creatures {

class ZEV106Room;

// The femur breaker's button: the hand shows on it within 2 units of the
// player, and a held touch then starts the lure.
class ZEV106RoomButton : public engine::Component {
public:
    static constexpr float kReach = 2;
    static constexpr float kFindPlayerDelay = 3;

    engine::Handle<world::RoomTemplates> room;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<ZEV106Room> room106;
    bool canuse = false;

    void start() override;
    void update() override;

private:
    engine::Routine FindPlayerRoutine();
};

}  // namespace creatures
