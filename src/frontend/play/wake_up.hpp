#pragma once
#include "engine/anim/animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

// The opening of a new game started with the intro: a white flash, the
// player's camera body playing the wake-up clip while the intro light sound
// and music play, then the player's walking, footsteps and body motion come
// on, the on-screen controls appear and a line says what to do first. Saving
// is off from its start; the opening's own story switches it on again.
class WakeUp : public engine::Component {
public:
    engine::Handle<engine::GameObject> Input;  // the on-screen controls, from the hub
    // The player on the camera body that plays `clip`; the loading screen makes it at the tap.
    engine::Handle<engine::Animation> WakeUpAnim;
    engine::AnimationClipPtr clip;

    static constexpr float kSoundsDelay = 0.1f;
    static constexpr const char* kFirstTask = "Pick up the paper on the desk.";

    void PlayWakeUpSounds();
    void FinishWakeUp();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace frontend
