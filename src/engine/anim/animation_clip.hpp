#pragma once
// A clip is data: local poses of named parts of a model over time, and the
// moments at which the animated object's components are called by method name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0;  // seconds from the clip's start
    T value{};
};

// The keys of one part; a list left empty leaves that part of the pose alone.
// Between keys positions and scales move linearly and rotations turn by the
// shortest arc; before the first key and after the last the nearest key holds.
struct PartTrack {
    std::string path;  // a child of the animated object, or a path "Arm/Hand"; empty: the object itself
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Quat>> rotation;
    std::vector<Keyframe<Vec3>> scale;
};

// Calls `method` on every component of the animated object that lists it (see
// Component::describeMethods) as the clip's time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

enum class WrapMode {
    Once,  // plays to the end and stops there
    Loop,  // starts again from the beginning
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    float speed = 1;  // the playback speed a player starts the clip with
    std::vector<PartTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// What makes a clip unplayable, in words fit for a log line; empty when it is
// sound: a length that is not positive, a speed below zero, keys or events
// outside the clip or out of order, values that are not finite, a rotation key
// that is no rotation, an event that names no method.
std::string clipProblem(const AnimationClip& clip);

// The clip's pose of one part at a time; false for a list without keys.
bool samplePosition(const PartTrack& track, float time, Vec3& out);
bool sampleRotation(const PartTrack& track, float time, Quat& out);
bool sampleScale(const PartTrack& track, float time, Vec3& out);

}  // namespace engine
