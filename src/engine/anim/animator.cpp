/*
 * Runs a controller's states on top of the player's clip playback. Taking a controller rebuilds
 * the player's states from it, and the entry state is entered then or, if the animator is not
 * awake yet, on waking. Later requests look a state up by name and hand it to the player to play
 * alone or to fade in, and the animator records it as the current one.
 */
#include "engine/anim/animator.hpp"

#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"

namespace engine {

void Animator::setController(AnimatorControllerPtr controller) {
    if (controller) {
        // Checked before anything is torn down, so a refused controller leaves the running states
        // untouched.
        if (std::string why = controllerProblem(*controller); !why.empty()) {
            logError("Animator controller '" + controller->name + "' refused on '" + gameObject().name() + "': " + why);
            return;
        }
    }
    removeStates();
    // Points into the states just removed, so it must not outlive them.
    current_ = nullptr;
    currentName_.clear();
    controller_ = std::move(controller);
    controllerName_ = controller_ ? controller_->name : std::string();
    if (!controller_) return;
    for (const AnimatorController::State& s : controller_->states) addState(s.name, s.clip);
    if (awake_) enterEntry();
}

void Animator::awake() {
    AnimationPlayer::awake();
    awake_ = true;
    enterEntry();
}

void Animator::enterEntry() {
    const AnimatorController::State* entry = controller_ ? controller_->entry() : nullptr;
    AnimationState* s = entry ? findState(entry->name) : nullptr;
    if (!s) return;
    // The entry time is a share of the length: 0.25 of a 2 s clip starts at 0.5 s.
    enter(*s, static_cast<double>(controller_->entryTime) * s->length());
    poseNow();
}

AnimationState* Animator::stateNamed(std::string_view state) {
    AnimationState* s = findState(state);
    if (!s) {
        const std::string controller = controller_ ? "in controller '" + controller_->name + "'" : "(it has no controller)";
        reportMissing("state '" + std::string(state) + "' " + controller);
    }
    return s;
}

void Animator::enter(AnimationState& s, double from) {
    playAlone(s, from, true);
    current_ = &s;
    currentName_ = s.name();
}

void Animator::play(std::string_view state, float normalizedTime) {
    AnimationState* s = stateNamed(state);
    // A negative time means none was given. An explicit 0 gets past this and restarts the current
    // state.
    if (!s || (s == current_ && normalizedTime < 0)) return;
    enter(*s, normalizedTime > 0 ? static_cast<double>(normalizedTime) * s->length() : 0.0);
}

void Animator::crossFade(std::string_view state, float normalizedDuration) {
    AnimationState* s = stateNamed(state);
    if (!s || s == current_) return;
    const float length = current_ ? current_->length() : s->length();
    crossFadeTo(*s, normalizedDuration * length);
    // Current from the start of the fade, so asking again on the next frame returns early instead
    // of fading anew.
    current_ = s;
    currentName_ = s->name();
}

float Animator::normalizedTime() const { return current_ ? current_->normalizedTime() : 0.0f; }

}  // namespace engine
