/*
 * Clips are kept as states found by name, and the playing, fading and stopping are left to the
 * base class. The public field for the current clip is separate from those states, so play() first
 * has to find or add a state that holds it.
 */
#include "engine/anim/animation.hpp"

#include <algorithm>

namespace engine {

bool Animation::addClip(AnimationClipPtr newClip, std::string name) {
    if (newClip && name.empty()) name = newClip->name;
    // Replacing keeps the state object, so a pointer obtained from state() stays valid, but its
    // speed and wrap mode are reset from the new clip.
    if (AnimationState* there = findState(name)) return replaceClip(*there, std::move(newClip));
    return addState(std::move(name), std::move(newClip)) != nullptr;
}

AnimationClipPtr Animation::getClip(std::string_view name) const {
    AnimationState* s = findState(name);
    return s ? s->clipPointer() : nullptr;
}

AnimationState* Animation::named(std::string_view name) {
    AnimationState* s = findState(name);
    if (!s) reportMissing("clip '" + std::string(name) + "'");
    return s;
}

bool Animation::play() {
    if (!clip) return false;
    AnimationState* s = findState(clip->name);
    // The name may belong to a different clip, since addClip accepts any name; the search then
    // goes by the clip pointer, and a state is added only if none holds it.
    if (!s || s->clipPointer() != clip) {
        const auto& all = states();
        auto it = std::find_if(all.begin(), all.end(), [&](const auto& st) { return st->clipPointer() == clip; });
        s = it != all.end() ? it->get() : addState(clip->name, clip);
    }
    if (!s) return false;
    playAlone(*s, 0, false);
    return true;
}

bool Animation::play(std::string_view name) {
    AnimationState* s = named(name);
    if (s) playAlone(*s, 0, false);
    return s != nullptr;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    AnimationState* s = named(name);
    if (s) crossFadeTo(*s, fadeLength);
    return s != nullptr;
}

void Animation::stop() {
    for (const auto& s : states()) stopState(*s);
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = findState(name)) stopState(*s);
}

bool Animation::isPlaying() const {
    return std::any_of(states().begin(), states().end(), [](const auto& s) { return s->isPlaying(); });
}

bool Animation::isPlaying(std::string_view name) const {
    AnimationState* s = findState(name);
    return s && s->isPlaying();
}

void Animation::start() {
    AnimationPlayer::start();
    // A clip already started before this point is not replaced by the default one.
    if (playAutomatically && clip && !isPlaying()) play();
}

}  // namespace engine
