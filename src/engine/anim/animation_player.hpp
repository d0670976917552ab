#pragma once
// What the named-clip Animation and the state-machine Animator share: clips
// playing on one object with weights, cross-fades between them, the pose they
// blend into the object's parts and the events they fire. The animation
// system drives every awake player once a frame, after the updates, timed
// calls and routines and before the late updates, on scaled time.
//
// A part's pose is the weighted mean of the clips that key it, so a fade into
// a clip while nothing else plays shows that clip at once. An event fires in
// the frame whose time reaches it, once per pass, on every component of the
// object that lists its method (disabled ones too); a clip fading out fires
// none, and nothing fires once the player or its object is off or destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {

// One clip on one animated object: its time, speed and weight there.
class AnimationState {
public:
    float speed = 1;  // starts as the clip's
    WrapMode wrapMode = WrapMode::Once;  // starts as the clip's

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const AnimationClipPtr& clipPointer() const { return clip_; }
    float length() const { return clip_->length; }
    float time() const { return static_cast<float>(time_); }
    float normalizedTime() const { return static_cast<float>(time_ / clip_->length); }
    float weight() const { return weight_; }
    bool isPlaying() const { return playing_; }

private:
    friend class AnimationPlayer;
    AnimationState(std::string name, AnimationClipPtr clip);

    std::string name_;
    AnimationClipPtr clip_;
    std::vector<int> slots_;  // the part each track poses
    bool bound_ = false;
    double time_ = 0;
    float weight_ = 0, targetWeight_ = 0;
    float fadeRate_ = 0;  // weight per second
    bool playing_ = false;
    bool fresh_ = false;  // started and not yet advanced: an event at its start time still fires
    bool ended_ = false;  // a clip played once reached its end this frame
    bool waits_ = false;  // started by an event of this frame: its time runs from the next
    std::uint32_t epoch_ = 0;  // moves on whenever it starts or stops
};

class AnimationPlayer : public Component {
public:
    void awake() override;
    void start() override;
    void onDestroy() override;

    // One frame of playback: advances every playing clip, fires the events
    // its time passed, moves the weights of cross-fades and poses the parts.
    void animate(float deltaTime);

protected:
    // Adds a state for a clip; none, with a log line, when the clip is unplayable.
    AnimationState* addState(std::string name, AnimationClipPtr clip);
    // Gives a state another clip, and it stops; false, with a log line, when the clip is unplayable.
    bool replaceClip(AnimationState& s, AnimationClipPtr clip);
    AnimationState* findState(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
    void removeStates();

    // Plays one state at full weight and stops every other; unless told to
    // restart, a state that plays already goes on from where it is.
    void playAlone(AnimationState& s, double from, bool restart);
    // Fades one state in and every other out over some seconds; a state that
    // does not play yet starts from its beginning.
    void crossFadeTo(AnimationState& s, float seconds);
    void stopState(AnimationState& s);
    // Puts the parts in the pose of what plays now, without waiting for the frame.
    void poseNow();
    // Something asked for that is not there ("clip 'walk'"): one log line for each.
    void reportMissing(const std::string& what);

    // Whether a clip played once stays at its end (state machines) or stops there.
    virtual bool holdsAtEnd() const = 0;
    virtual float speedOf(const AnimationState& s) const = 0;
    // How fast cross-fades run against scaled seconds.
    virtual float fadeSpeed() const { return 1; }

private:
    struct Part {
        std::string path;
        Handle<GameObject> object;
        Vec3 position, scale;
        Quat rotation, reference;
        float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    };

    bool running() const;
    bool acceptable(const AnimationClipPtr& clip, std::string_view name) const;
    void bind(AnimationState& s);
    int partSlot(const std::string& path, const AnimationClip& clip);
    void startState(AnimationState& s, double from);
    // False when an event stopped the player itself (deactivated, disabled or destroyed it).
    bool advance(AnimationState& s, float deltaTime);
    bool fireEvents(AnimationState& s, double from, double to);
    void dispatch(const std::string& method);
    void fade(float deltaTime);
    void checkReceivers(const AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Part> parts_;
    std::vector<std::string> reported_;
    bool animating_ = false;
};

}  // namespace engine
