#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"
#include "items/apparitions/twitch.hpp"

namespace items {

// The bell's apparition, made once by ringing the bell. Now and then it shows
// itself in a room ahead of it near the player, waits to be seen, rings,
// glides to the next room and vanishes for a while. It does no harm.
class ZEV5131 : public engine::Component {
public:
    engine::Handle<engine::GameObject> mesh;  // the part that shivers
    Twitch twitch;
    engine::Handle<engine::GameObject> player;
    bool waitForPlayer = false;  // it has appeared and waits to be seen
    bool Waypoint = false;       // it glides towards `way`
    bool timer = false;          // it rests after vanishing
    engine::Handle<engine::GameObject> way;
    std::vector<engine::Handle<engine::GameObject>> waypoints;

    static constexpr engine::Vec3 kOutOfTheFacility{-99999, -1000, -99999};
    static constexpr float kTick = 0.5f;
    static constexpr int kRelocationOdds = 200;
    static constexpr int kRelocationDraw = 5;
    static constexpr float kRise = 0.5f;
    static constexpr float kRingWait = 1.5f;
    static constexpr float kGlideSpeed = 5;
    static constexpr float kArrival = 1;
    static constexpr float kRest = 20;

    void AiTick();
    void BeginWaypoint();
    void EndTimer();
    float DistanceToSelf(const engine::Transform& t) const;
    float DistanceToPlayer(const engine::Transform& t) const;

    void awake() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void relocate();
    // The rooms ahead of the apparition as the player sees it, but `except`.
    void findRoomsAhead(const engine::GameObject* except);
    bool seenByPlayer();
};

}  // namespace items
