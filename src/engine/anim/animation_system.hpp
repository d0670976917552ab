#pragma once
// Drives every awake animation player once a frame, after the updates, timed
// calls and routines and before the late updates, in the order the players
// woke. A player that has not started yet, is disabled (culling) or sits on an
// inactive object keeps its state and waits.
#include "engine/core/roster.hpp"
#include "engine/core/system.hpp"

namespace engine {

class AnimationPlayer;

class AnimationSystem : public System {
public:
    // The world's animation system, made on first use.
    static AnimationSystem& of(World& world);

    void onAnimate(World& world) override;
    Roster<AnimationPlayer>& players() { return players_; }

private:
    Roster<AnimationPlayer> players_;
};

}  // namespace engine
