#pragma once
// The named-clip player: clips added under names, a default clip played on
// start when asked, play and cross-fade by name, per-clip speed and length.
#include <string>
#include <string_view>

#include "engine/anim/animation_player.hpp"

namespace engine {

class Animation : public AnimationPlayer {
public:
    // The current clip: what play() and the start play. Setting it plays
    // nothing, and a cross-fade leaves it as it is.
    AnimationClipPtr clip;
    bool playAutomatically = true;

    // Adds a clip under a name, its own by default; a name already there
    // takes the new clip and stops. False, with a log line, for a clip that
    // cannot be played (see clipProblem).
    bool addClip(AnimationClipPtr clip, std::string name = {});
    // The clip added under a name; none when there is no such name.
    AnimationClipPtr getClip(std::string_view name) const;
    std::size_t clipCount() const { return states().size(); }
    // The clip of that name on this object, for its speed, time and length; none when absent.
    AnimationState* state(std::string_view name) const { return findState(name); }

    // Plays the current clip, adding it under its own name if need be.
    bool play();
    // Plays one clip alone at once: a clip already playing goes on from where
    // it is, one that is not playing starts from its beginning. False, with a
    // log line the first time, for a name that is not there.
    bool play(std::string_view name);
    // Fades the named clip in and every other out over the seconds given.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    void start() override;

protected:
    bool holdsAtEnd() const override { return false; }
    float speedOf(const AnimationState& s) const override { return s.speed; }

private:
    AnimationState* named(std::string_view name);
};

}  // namespace engine
