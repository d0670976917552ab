/*
 * Compares and switches an animation player's current clip by name.
 */
#include "creatures/clip_poses.hpp"

#include "engine/anim/animation.hpp"

namespace creatures {

bool holdsClip(const engine::Animation& anim, std::string_view name) {
    // Without the first test, a player with no current clip would match any name for which getClip
    // gives null.
    return anim.clip && anim.clip == anim.getClip(name);
}

void showClip(engine::Animation& anim, std::string_view name) {
    anim.clip = anim.getClip(name);
    anim.play(name);
}

void fadeToClip(engine::Animation& anim, std::string_view name, float seconds, bool makeCurrent) {
    if (holdsClip(anim, name)) return;
    anim.crossFade(name, seconds);
    // Without makeCurrent the clip stays as it was, so the next call with this name fades again.
    if (makeCurrent) anim.clip = anim.getClip(name);
}

}  // namespace creatures
