#pragma once
// The state-machine player: runs the named states of a controller, each with
// its clip. Game code asks for a state every frame without restarting it,
// cross-fades between states and tells kinds apart by the controller's name;
// culling switches it off far from the player, and it goes on from where it
// stood when switched on again.
#include <string>
#include <string_view>

#include "engine/anim/animation_player.hpp"
#include "engine/anim/animator_controller.hpp"

namespace engine {

class Animator : public AnimationPlayer {
public:
    // Multiplies every state's clip speed and the pace of cross-fades. A speed
    // of millions snaps a state to its end at once, its events fired once.
    float speed = 1;

    // Takes a controller (none clears it); one with a fault is refused with a
    // log line and the animator keeps what it had. Once awake, the animator
    // enters the entry state at once and takes its pose.
    void setController(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }
    // Empty without a controller.
    const std::string& controllerName() const { return controllerName_; }

    // Enters a state alone, from its start or from a normalised time (0 to 1);
    // asking without a time for the state it is in leaves that running. A name
    // the controller lacks is logged once and changes nothing.
    void play(std::string_view state, float normalizedTime = -1);
    // Fades into a state over a share of the current state's length (of the
    // new state's when there is none); the state it is in already stays as it is.
    void crossFade(std::string_view state, float normalizedDuration);
    // The state entered last; empty before any.
    const std::string& currentState() const { return currentName_; }
    // How far the current state is through its clip, 0 to 1 (a looping one wraps).
    float normalizedTime() const;

    void awake() override;

protected:
    bool holdsAtEnd() const override { return true; }
    float speedOf(const AnimationState& s) const override { return speed * s.speed; }
    float fadeSpeed() const override { return speed; }

private:
    AnimationState* stateNamed(std::string_view state);
    void enter(AnimationState& s, double from);
    void enterEntry();

    AnimatorControllerPtr controller_;
    std::string controllerName_;
    AnimationState* current_ = nullptr;
    std::string currentName_;
    bool awake_ = false;
};

}  // namespace engine
