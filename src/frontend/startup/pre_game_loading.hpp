#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class GameObject;
}

namespace frontend {

// A clip of the start-up: shown while its object is, for its length.
class SplashClip : public engine::Component {
public:
    double length = 0;  // seconds
};

// The start-up splash: two clips one after the other, each for its length
// plus a second, then the start-up goes on. A touch, or any key or button
// held, skips it at the next physics step.
class PreGameLoading : public engine::Component {
public:
    engine::Handle<engine::GameObject> firstVideo;   // carries a SplashClip
    engine::Handle<engine::GameObject> secondVideo;  // carries a SplashClip
    int state = 0;  // 0 during the first clip, 1 from the second on
    engine::Handle<engine::GameObject> skipText;
    // Where the start-up goes on.
    static constexpr const char* kNextScene = "GameStart";

    void start() override;
    void fixedUpdate() override;

    engine::Routine WaitForVideo(float seconds, int video);

private:
    // The clip's length as the wait reads it, or nothing when the clip is missing.
    static bool lengthOf(const engine::Handle<engine::GameObject>& video, float& seconds);
    void leave();
    bool left_ = false;
};

}  // namespace frontend
