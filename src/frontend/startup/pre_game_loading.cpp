/*
 * Runs the splash on timed waits: start shows the first clip, the end of its wait shows the
 * second, and the end of that one leaves. Input polled in fixedUpdate leaves early.
 */
#include "frontend/startup/pre_game_loading.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace frontend {

bool PreGameLoading::lengthOf(const engine::Handle<engine::GameObject>& video, float& seconds) {
    const SplashClip* clip = video ? video->getComponent<SplashClip>() : nullptr;
    if (!clip) return false;
    seconds = static_cast<float>(clip->length) + 1.0f;
    return true;
}

void PreGameLoading::leave() {
    // One scene change, however many steps see the finger.
    if (std::exchange(left_, true)) return;
    world().loadScene(kNextScene);
}

void PreGameLoading::start() {
    float seconds = 0;
    // A missing first clip ends the splash at once, even if the second is there.
    if (!lengthOf(firstVideo, seconds)) return leave();
    firstVideo->setActive(true);
    state = 0;
    startRoutine(WaitForVideo(seconds, 0));
}

engine::Routine PreGameLoading::WaitForVideo(float seconds, int video) {
    co_await engine::WaitForSeconds{seconds};
    // A wait acts only while state still equals its own clip number.
    if (state == 0 && video == 0) {
        float next = 0;
        if (!lengthOf(secondVideo, next)) {
            leave();
            co_return;
        }
        firstVideo->setActive(false);
        secondVideo->setActive(true);
        startRoutine(WaitForVideo(next, 1));
        // Setting this after the new wait has started is fine, since that wait suspends first and
        // reads state only when it resumes.
        state = 1;
    } else if (state == 1 && video == 1) {
        if (skipText) skipText->setActive(false);
        secondVideo->setActive(false);
        leave();
    }
}

void PreGameLoading::fixedUpdate() {
    const auto* input = world().system<engine::Input>();
    if (input && (input->touchCount() > 0 || input->anyKey())) leave();
}

}  // namespace frontend
