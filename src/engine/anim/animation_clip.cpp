/*
 * Clips are checked once for faults and then sampled many times. The sampling does no checks of
 * its own: it relies on clipProblem having refused unordered keys, infinite values and rotations
 * that are not unit length. Each sample finds the two keys around a time and blends them, linearly
 * for vectors and along the shortest arc for rotations.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/platform/text.hpp"

namespace engine {
namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

std::string seconds(float t) { return text::formatFixed(t, 2) + " s"; }

// Reports only the first fault, counting keys from 1, and returns an empty string when there is
// none.
template <class T, class Check>
std::string keysProblem(const std::vector<Keyframe<T>>& keys, float length, const std::string& what, Check valueProblem) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string where = what + " key " + std::to_string(i + 1);
        const float t = keys[i].time;
        if (!std::isfinite(t) || t < 0 || t > length) return where + ": time is not within the clip";
        // Equal times are refused too: two keys at 0.5 s would make bracket divide by zero.
        if (i > 0 && !(t > keys[i - 1].time)) return where + ": time does not come after the key before";
        if (std::string why = valueProblem(keys[i].value); !why.empty()) return where + ": " + why;
    }
    return {};
}

std::string vectorProblem(Vec3 v) { return finite(v) ? std::string() : "a value is not a finite number"; }

std::string rotationProblem(Quat q) {
    if (!finite(q)) return "a value is not a finite number";
    // The test is on the squared length: a length of 1.0004 passes, one of 1.001 is refused.
    if (std::fabs(dot(q, q) - 1.0f) > 1e-3f) return "the rotation is not a unit quaternion";
    return {};
}

// The keys on either side of a time and how far between them it lies.
template <class T>
bool bracket(const std::vector<Keyframe<T>>& keys, float time, const T*& a, const T*& b, float& t) {
    if (keys.empty()) return false;
    // Finds the first key strictly later than the time. With keys at 0.5 and 1.5 s, a time of 0.75
    // s gives t = 0.25; a time exactly on a key makes that key the earlier one, with t = 0.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float x, const Keyframe<T>& k) { return x < k.time; });
    if (next == keys.begin()) {
        a = b = &next->value;
        t = 0;
    } else if (next == keys.end()) {
        a = b = &keys.back().value;
        t = 0;
    } else {
        const Keyframe<T>& before = *(next - 1);
        // The results point into the key list, so they hold only while that list is unchanged.
        a = &before.value;
        b = &next->value;
        t = (time - before.time) / (next->time - before.time);
    }
    return true;
}

bool sampleVector(const std::vector<Keyframe<Vec3>>& keys, float time, Vec3& out) {
    const Vec3 *a = nullptr, *b = nullptr;
    float t = 0;
    // Without keys, out is left as the caller had it.
    if (!bracket(keys, time, a, b, t)) return false;
    out = lerp(*a, *b, t);
    return true;
}

// The shortest-arc turn from a to b by t, as slerp gives it to within a
// twentieth of a degree, without slerp's inverse cosine and sines (a
// normalised blend whose t is bent by a fitted cubic): clips sample thousands
// of keys a frame.
Quat turnBetween(Quat a, Quat b, float t) {
    const float cosine = dot(a, b);
    const float d = std::fabs(cosine);
    const float k1 = 1.0904f + d * (-3.2452f + d * (3.55645f - d * 1.43519f));
    const float k2 = 0.848013f + d * (-1.06021f + d * 0.215638f);
    const float k = k1 * (t - 0.5f) * (t - 0.5f) + k2;
    // The correction vanishes at t = 0, 0.5 and 1, so both ends and the middle are exact and only
    // the speed in between is adjusted.
    const float u = t + t * (t - 0.5f) * (t - 1) * k;
    // Flipping b when the cosine is negative picks the shorter way round. It also keeps the blend
    // of two unit quaternions well away from zero length, which could not be normalised.
    const float side = cosine < 0 ? -1.0f : 1.0f;
    return Quat{a.x + (b.x * side - a.x) * u, a.y + (b.y * side - a.y) * u, a.z + (b.z * side - a.z) * u,
                a.w + (b.w * side - a.w) * u}
        .normalized();
}

}  // namespace

std::string clipProblem(const AnimationClip& clip) {
    if (clip.name.empty()) return "the clip has no name";
    // A looping player takes its time modulo the length, which has no result for zero.
    if (!std::isfinite(clip.length) || clip.length <= 0) return "the length is not a positive number of seconds";
    if (!std::isfinite(clip.speed) || clip.speed < 0) return "the speed is not zero or more";
    for (const PartTrack& track : clip.tracks) {
        const std::string part = "part '" + track.path + "'";
        for (std::string why : {keysProblem(track.position, clip.length, part + " position", vectorProblem),
                                keysProblem(track.rotation, clip.length, part + " rotation", rotationProblem),
                                keysProblem(track.scale, clip.length, part + " scale", vectorProblem)})
            if (!why.empty()) return why;
    }
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        const AnimationEvent& e = clip.events[i];
        const std::string where = "event " + std::to_string(i + 1);
        if (!std::isfinite(e.time) || e.time < 0 || e.time > clip.length) return where + ": time is not within the clip";
        // Unlike keys, events may share a time; they then fire in list order. The player stops at
        // the first event that lies ahead, so a later one listed too early would be missed.
        if (i > 0 && e.time < clip.events[i - 1].time) return where + ": comes before the event listed ahead of it";
        if (e.method.empty()) return where + " at " + seconds(e.time) + " names no method";
    }
    return {};
}

bool samplePosition(const PartTrack& track, float time, Vec3& out) { return sampleVector(track.position, time, out); }
bool sampleScale(const PartTrack& track, float time, Vec3& out) { return sampleVector(track.scale, time, out); }

bool sampleRotation(const PartTrack& track, float time, Quat& out) {
    const Quat *a = nullptr, *b = nullptr;
    float t = 0;
    if (!bracket(track.rotation, time, a, b, t)) return false;
    // At a key, and outside the first and last, the stored rotation is returned unchanged, without
    // the blend and its rounding.
    out = t == 0 ? *a : turnBetween(*a, *b, t);
    return true;
}

}  // namespace engine
