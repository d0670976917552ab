/*
 * Each frame animate moves the playing states forward in time, firing the events they pass, then
 * moves their weights and writes one blended pose to the model's parts. Event methods run in the
 * middle of this and may start, stop or replace clips, or switch off the object itself. A state's
 * epoch changes whenever it starts or stops, which lets the loops notice that their time is out of
 * date, and running() tells them whether to go on at all. Ended clips are stopped last, after
 * their final pose has been written.
 */
#include "engine/anim/animation_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"

namespace engine {
namespace {

// Absorbs float rounding in accumulated time, so that an event at 0.5 s on
// 0.02 s frames fires on frame 25, as a timed call of 0.5 s would.
constexpr double kTimeSlack = 1e-6;
// A looping clip sped up beyond this many passes in one frame (a speed of
// millions snaps things into place) plays only that many, so the frame ends.
constexpr double kMaxPassesPerFrame = 1000;

}  // namespace

// Members are initialised in the order the class declares them, so speed and wrapMode must be
// declared before clip_, whose initialiser empties the pointer they read.
AnimationState::AnimationState(std::string name, AnimationClipPtr clip)
    : speed(clip->speed), wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

// ---------------------------------------------------------------- lifecycle

void AnimationPlayer::awake() { AnimationSystem::of(world()).players().add(*this); }

// Clips added before the start are checked here; addState and replaceClip check the ones that come
// later.
void AnimationPlayer::start() {
    for (const auto& s : states_) checkReceivers(*s);
}

void AnimationPlayer::onDestroy() {
    if (auto* system = world().system<AnimationSystem>()) system->players().remove(*this);
}

bool AnimationPlayer::running() const { return isActiveAndEnabled() && !destroyPending(); }

// ---------------------------------------------------------------- states

bool AnimationPlayer::acceptable(const AnimationClipPtr& clip, std::string_view name) const {
    if (!clip) {
        logError(typeName() + " on '" + gameObject().name() + "': no clip given for '" + std::string(name) + "'");
        return false;
    }
    if (std::string why = clipProblem(*clip); !why.empty()) {
        logError("Animation clip '" + clip->name + "' refused on '" + gameObject().name() + "': " + why);
        return false;
    }
    return true;
}

AnimationState* AnimationPlayer::addState(std::string name, AnimationClipPtr clip) {
    if (!acceptable(clip, name)) return nullptr;
    // Each state has its own allocation, so references to states stay valid when an event adds a
    // clip and the list grows.
    states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(std::move(name), std::move(clip))));
    AnimationState& s = *states_.back();
    if (started()) checkReceivers(s);
    return &s;
}

bool AnimationPlayer::replaceClip(AnimationState& s, AnimationClipPtr clip) {
    if (!acceptable(clip, s.name_)) return false;
    // Stopping first changes the epoch of a playing state, so an event loop running over the old
    // clip ends instead of reading on.
    stopState(s);
    s.clip_ = std::move(clip);
    s.speed = s.clip_->speed;
    s.wrapMode = s.clip_->wrapMode;
    // The slots belong to the old clip's tracks; clearing this makes poseNow look them up again.
    s.bound_ = false;
    if (started()) checkReceivers(s);
    return true;
}

AnimationState* AnimationPlayer::findState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

// Slots are indices into parts_, so both lists go together. Pointers obtained from findState are
// dead afterwards.
void AnimationPlayer::removeStates() {
    states_.clear();
    parts_.clear();
}

// Leaves the weight at zero: the caller must set a weight or a fade, or the clip shows nothing and
// fires no events. A start time beyond the end is cut to the length, so 5 s in a 2 s clip becomes
// 2 s.
void AnimationPlayer::startState(AnimationState& s, double from) {
    s.playing_ = true;
    s.fresh_ = true;
    s.ended_ = false;
    // A clip started by an event during animate sits out the rest of that frame's time step,
    // wherever it stands in the list.
    s.waits_ = animating_;
    s.time_ = from > 0 ? std::min(from, static_cast<double>(s.length())) : 0.0;
    s.weight_ = s.targetWeight_ = 0;
    s.fadeRate_ = 0;
    ++s.epoch_;
}

void AnimationPlayer::stopState(AnimationState& s) {
    // A state that is not playing keeps its epoch, so stopping it again changes nothing.
    if (!s.playing_) return;
    s.playing_ = s.fresh_ = s.ended_ = false;
    s.time_ = 0;
    s.weight_ = s.targetWeight_ = s.fadeRate_ = 0;
    ++s.epoch_;
}

void AnimationPlayer::playAlone(AnimationState& s, double from, bool restart) {
    for (const auto& other : states_)
        if (other.get() != &s) stopState(*other);
    // Without restart a playing clip keeps its time, yet any fade on it is cut short by the full
    // weight set below.
    if (!s.playing_ || restart) startState(s, from);
    s.weight_ = s.targetWeight_ = 1;
    s.fadeRate_ = 0;
}

void AnimationPlayer::crossFadeTo(AnimationState& s, float seconds) {
    // Written this way round, the test also sends an undefined duration to the immediate switch.
    if (!(seconds > 0)) {
        playAlone(s, 0, false);
        return;
    }
    if (!s.playing_) startState(s, 0);
    // The rate is for a full change of weight: a fade of 0.5 s moves 2 per second, or 0.04 in a
    // frame of 0.02 s. A clip already at weight 0.5 therefore arrives in half the time.
    const float rate = 1.0f / seconds;
    for (const auto& other : states_) {
        if (!other->playing_) continue;
        other->targetWeight_ = other.get() == &s ? 1.0f : 0.0f;
        other->fadeRate_ = rate;
    }
}

void AnimationPlayer::reportMissing(const std::string& what) {
    // The list of reported texts is kept per player, so a call repeated each frame logs once.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    logError(typeName() + " on '" + gameObject().name() + "' has no " + what);
    reported_.push_back(what);
}

void AnimationPlayer::checkReceivers(const AnimationState& s) {
    const GameObject& o = gameObject();
    for (const AnimationEvent& e : s.clip().events) {
        // The player leaves itself out because dispatch never calls it.
        auto listens = [&](const auto& c) { return c.get() != this && c->hasMethod(e.method); };
        if (std::any_of(o.components().begin(), o.components().end(), listens)) continue;
        std::string line = "Animation event '" + e.method + "' at " + text::formatFixed(e.time, 2) + " s of clip '" +
                           s.clip().name + "' on '" + o.name() + "': no component of the object has that method";
        if (std::find(reported_.begin(), reported_.end(), line) != reported_.end()) continue;
        logError(line + "; the event does nothing");
        reported_.push_back(std::move(line));
    }
}

// ---------------------------------------------------------------- the frame

void AnimationPlayer::animate(float deltaTime) {
    animating_ = true;
    bool goesOn = true;
    // Goes by index and reads the size each time, since an event may add states during the loop.
    for (std::size_t i = 0; goesOn && i < states_.size(); ++i)
        if (states_[i]->playing_ && !states_[i]->waits_) goesOn = advance(*states_[i], deltaTime);
    animating_ = false;
    // Cleared before the pose, so a clip started by an event already shows its first pose this
    // frame.
    for (const auto& s : states_) s->waits_ = false;
    // An event has disabled or destroyed the object, so no weight or part is touched any more.
    if (!goesOn) return;
    fade(deltaTime);
    poseNow();
    for (const auto& s : states_)
        if (s->ended_) stopState(*s);
}

bool AnimationPlayer::advance(AnimationState& s, float deltaTime) {
    const double length = s.length();
    const bool loop = s.wrapMode == WrapMode::Loop;
    // A negative or undefined speed holds the clip still.
    double step = static_cast<double>(deltaTime) * static_cast<double>(std::max(0.0f, speedOf(s)));
    step = std::min(step, length * kMaxPassesPerFrame);
    const double from = s.time_;
    // With no step, fresh_ is kept, so an event at time 0 still fires once time moves. A clip held
    // at its end returns here each frame and does not fire its last events again.
    if (!(step > 0) || (!loop && from >= length)) return true;
    double to = from + step;
    const bool ends = !loop && to + kTimeSlack >= length;
    if (ends) to = length;

    const std::uint32_t epoch = s.epoch_;
    if (!fireEvents(s, from, to)) return false;
    if (s.epoch_ != epoch) return true;  // an event started or stopped this clip: its new time stands
    s.fresh_ = false;
    // In a loop of 2 s, a step from 1.9 to 2.2 leaves the time at 0.2.
    s.time_ = loop ? std::fmod(to, length) : to;
    if (ends && !holdsAtEnd()) s.ended_ = true;
    return true;
}

bool AnimationPlayer::fireEvents(AnimationState& s, double from, double to) {
    const std::vector<AnimationEvent>& events = s.clip().events;
    // A clip that is fading out fires nothing more: a creature that turns away from its attack deals no blow.
    if (events.empty() || s.targetWeight_ <= 0) return true;
    const double length = s.length();
    const double last = to + kTimeSlack;
    const std::uint32_t epoch = s.epoch_;
    // Time runs on from `from` without wrapping here: pass k of a loop spans k to k + 1 lengths.
    for (double pass = 0; pass * length <= last; ++pass) {
        for (const AnimationEvent& e : events) {
            const double at = pass * length + e.time;
            if (at > last) break;
            // A fresh clip includes its starting moment. Later frames leave out everything up to
            // the old time plus the slack, because the frame before already fired that far ahead.
            if (s.fresh_ ? at < from : at <= from + kTimeSlack) continue;
            dispatch(e.method);
            // False ends the whole frame for the player; a changed epoch ends only this clip's
            // events.
            if (!running()) return false;
            if (s.epoch_ != epoch) return true;
        }
        if (s.wrapMode != WrapMode::Loop) break;
    }
    return true;
}

void AnimationPlayer::dispatch(const std::string& method) {
    GameObject& o = gameObject();
    // By index: a method may add components to the object.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c == this || c->destroyPending()) continue;
        c->callMethod(method);
        if (!running()) return;
    }
}

void AnimationPlayer::fade(float deltaTime) {
    // Fades run on fadeSpeed, apart from each clip's own speed; a negative value holds them still.
    const float dt = deltaTime * std::max(0.0f, fadeSpeed());
    for (const auto& s : states_) {
        if (!s->playing_ || s->fadeRate_ <= 0) continue;
        s->weight_ = moveTowards(s->weight_, s->targetWeight_, s->fadeRate_ * dt);
        if (s->weight_ == s->targetWeight_) s->fadeRate_ = 0;
        // A clip faded out completely is stopped, so playing it again starts from its beginning.
        if (s->targetWeight_ <= 0 && s->weight_ <= 0) stopState(*s);
    }
}

// ---------------------------------------------------------------- the pose

int AnimationPlayer::partSlot(const std::string& path, const AnimationClip& clip) {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].path == path) return static_cast<int>(i);
    // An entry is made even when the part is not found, so its absence is logged once and later
    // clips naming the same path reuse the empty slot.
    Part& p = parts_.emplace_back();
    p.path = path;
    if (path.empty()) {
        p.object = &gameObject();
    } else if (Transform* t = transform().find(path)) {
        p.object = &t->gameObject();
    } else {
        logError("Animation clip '" + clip.name + "' on '" + gameObject().name() + "': no part '" + path +
                 "' below the object; its keys are left out");
    }
    return static_cast<int>(parts_.size() - 1);
}

void AnimationPlayer::bind(AnimationState& s) {
    s.slots_.clear();
    // One slot is added per track, in order, because poseNow pairs them by index.
    for (const PartTrack& track : s.clip().tracks) s.slots_.push_back(partSlot(track.path, s.clip()));
    s.bound_ = true;
}

void AnimationPlayer::poseNow() {
    for (Part& p : parts_) p.positionWeight = p.rotationWeight = p.scaleWeight = 0;
    bool any = false;
    for (const auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.playing_ || s.weight_ <= 0) continue;
        // Binding can add entries to parts_, so it comes before any reference into that list is
        // taken.
        if (!s.bound_) bind(s);
        any = true;
        const float w = s.weight_, t = static_cast<float>(s.time_);
        const std::vector<PartTrack>& tracks = s.clip().tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            Part& p = parts_[static_cast<std::size_t>(s.slots_[i])];
            Vec3 v;
            Quat q;
            if (samplePosition(tracks[i], t, v)) {
                // Values are summed by weight and divided by the total at the end. Weights 0.75 at
                // x = 0 and 0.25 at x = 4 give x = 1; a lone clip at weight 0.4 still gives its
                // full pose, as 0.4 divides out.
                p.position = p.positionWeight > 0 ? p.position + v * w : v * w;
                p.positionWeight += w;
            }
            if (sampleRotation(tracks[i], t, q)) {
                if (p.rotationWeight <= 0) {
                    // The first rotation added to a part decides the side on which the others are
                    // summed.
                    p.reference = q;
                    p.rotation = {0, 0, 0, 0};
                }
                // q and -q are one rotation: add them on the same side, or they cancel.
                const float side = dot(q, p.reference) < 0 ? -w : w;
                p.rotation = {p.rotation.x + q.x * side, p.rotation.y + q.y * side, p.rotation.z + q.z * side,
                              p.rotation.w + q.w * side};
                p.rotationWeight += w;
            }
            if (sampleScale(tracks[i], t, v)) {
                p.scale = p.scaleWeight > 0 ? p.scale + v * w : v * w;
                p.scaleWeight += w;
            }
        }
    }
    // With nothing playing, the parts keep the pose last written.
    if (!any) return;
    for (Part& p : parts_) {
        GameObject* o = p.object.get();
        if (!o) continue;
        Transform& t = o->transform();
        // A part that no playing clip has keys for keeps its value, separately for position,
        // rotation and scale.
        if (p.positionWeight > 0) t.setLocalPosition(p.position / p.positionWeight);
        if (p.rotationWeight > 0) t.setLocalRotation(p.rotation);
        if (p.scaleWeight > 0) t.setLocalScale(p.scale / p.scaleWeight);
    }
}

}  // namespace engine
