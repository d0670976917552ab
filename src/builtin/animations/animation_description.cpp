/*
 * Reads the text of an animations file into an AnimationSet, or gives none with a reason.
 * parseAnimationFile reads the clips first and then the controllers, whose states look their clips
 * up in the set built so far. One DescriptionReader is passed through all the helpers and
 * remembers that something failed, so they note a problem and often read on, and failed() is asked
 * before a result is used. Any failure drops the whole set: a caller never gets part of one.
 */
#include "builtin/animations/animation_description.hpp"

#include <cmath>
#include <memory>

#include "builtin/description_json.hpp"
#include "engine/platform/json.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

// Each cap holds for one list: states within one controller, parts and events within one clip, and
// keys separately for a part's position, rotation and scale.
constexpr std::size_t kMaxClips = 256;
constexpr std::size_t kMaxControllers = 64;
constexpr std::size_t kMaxStates = 32;
constexpr std::size_t kMaxParts = 64;
constexpr std::size_t kMaxKeys = 512;
constexpr std::size_t kMaxEvents = 64;
// Wide enough for any clip; the clip's own check says what is wrong with a value within it.
constexpr float kLimit = 1e6f;

// [[time, [x, y, z]], ...] into keys, each value made by `make`.
template <class T, class Make>
void readKeys(DescriptionReader& r, const Json& j, const char* key, std::vector<engine::Keyframe<T>>& out,
              const std::string& where, Make make) {
    // The index is only for messages and is raised before use, so the first key is called key 1.
    std::size_t index = 0;
    for (const Json& k : *r.list(j, key, kMaxKeys, where)) {
        const std::string what = where + ": " + key + " key " + std::to_string(++index);
        // The tests run from left to right, so sizes and types are known before an element is
        // looked at. Past this check, the conversions below can't meet a wrong type and throw.
        const bool shaped = k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_array() && k[1].size() == 3 &&
                            k[1][0].is_number() && k[1][1].is_number() && k[1][2].is_number();
        if (!shaped) {
            r.fail(what, "is not [time, [x, y, z]]");
            return;
        }
        const float time = k[0].get<float>();
        const engine::Vec3 v{k[1][0].get<float>(), k[1][1].get<float>(), k[1][2].get<float>()};
        // The comparison is written as "not within" so that a value that is not a number fails
        // too: every comparison with it is false. An infinite value fails as well.
        for (float part : {time, v.x, v.y, v.z})
            if (!(std::fabs(part) <= kLimit)) {
                r.fail(what, "is out of range");
                return;
            }
        out.push_back({time, make(v)});
    }
}

engine::AnimationClipPtr readClip(DescriptionReader& r, const Json& j) {
    auto clip = std::make_shared<engine::AnimationClip>();
    r.text(j, "name", clip->name, "clip");
    const std::string where = "clip " + clip->name;
    if (clip->name.empty()) r.fail(where, "a clip has no name");
    // A missing length is a failure in itself; speed, loop, parts and events have no such check
    // here.
    if (!j.contains("length")) r.fail(where, "has no length");
    r.number(j, "length", clip->length, -kLimit, kLimit, where);
    r.number(j, "speed", clip->speed, -kLimit, kLimit, where);
    bool loop = false;
    r.flag(j, "loop", loop, where);
    clip->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    for (const Json& p : *r.list(j, "parts", kMaxParts, where)) {
        if (!p.is_object()) {
            r.fail(where, "a part is not an object");
            // This leaves only the loop. The failure stays noted in the reader and is caught by
            // the failed() check before the clip is judged as a whole.
            break;
        }
        // The reference holds for this round only: the next emplace_back may move the tracks.
        engine::PartTrack& track = clip->tracks.emplace_back();
        r.text(p, "part", track.path, where, 256);
        const std::string part = where + ": part '" + track.path + "'";
        readKeys(r, p, "position", track.position, part, [](engine::Vec3 v) { return v; });
        // The file gives rotations as three Euler angles, and each key is turned into a quaternion
        // here, so tracks hold no angles.
        readKeys(r, p, "rotation", track.rotation, part, [](engine::Vec3 e) { return engine::Quat::euler(e); });
        readKeys(r, p, "scale", track.scale, part, [](engine::Vec3 v) { return v; });
    }
    for (const Json& e : *r.list(j, "events", kMaxEvents, where)) {
        if (!e.is_object()) {
            r.fail(where, "an event is not an object");
            break;
        }
        engine::AnimationEvent& event = clip->events.emplace_back();
        r.number(e, "time", event.time, -kLimit, kLimit, where);
        r.text(e, "method", event.method, where);
    }
    // The clip's own check must see only a clip that was read in full, or it could blame a value
    // that was never set.
    if (r.failed()) return nullptr;
    // A clip that fails here is still returned, so the caller must ask the reader and not just
    // test the pointer for null.
    if (std::string why = engine::clipProblem(*clip); !why.empty()) r.fail(where, why);
    return clip;
}

engine::AnimatorControllerPtr readController(DescriptionReader& r, const Json& j, const AnimationSet& set) {
    auto controller = std::make_shared<engine::AnimatorController>();
    r.text(j, "name", controller->name, "controller");
    const std::string where = "controller " + controller->name;
    r.text(j, "entry", controller->entryState, where);
    r.number(j, "entryTime", controller->entryTime, 0, 1, where);
    for (const Json& s : *r.list(j, "states", kMaxStates, where)) {
        if (!s.is_object()) {
            r.fail(where, "a state is not an object");
            break;
        }
        engine::AnimatorController::State& state = controller->states.emplace_back();
        std::string clip;
        r.text(s, "name", state.name, where);
        r.text(s, "clip", clip, where);
        // The state shares the set's clip, not a copy, so two states naming the same clip point to
        // one object. This is why clips must already be in the set.
        state.clip = set.clip(clip);
        if (!state.clip) r.fail(where, "state '" + state.name + "' names clip '" + clip + "', which is not described");
    }
    if (r.failed()) return nullptr;
    if (std::string why = engine::controllerProblem(*controller); !why.empty()) r.fail(where, why);
    return controller;
}

}  // namespace

engine::AnimationClipPtr AnimationSet::clip(std::string_view name) const {
    // The first match wins, and a name that isn't there gives null. Parsing leans on that null
    // twice: to find names not described and to tell that a name is still free.
    for (const auto& c : clips)
        if (c->name == name) return c;
    return nullptr;
}

engine::AnimatorControllerPtr AnimationSet::controller(std::string_view name) const {
    for (const auto& c : controllers)
        if (c->name == name) return c;
    return nullptr;
}

std::optional<AnimationSet> parseAnimationFile(std::string_view json, std::string* error) {
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    AnimationSet set;
    // Text that isn't JSON comes back as a discarded value, so it is tested here and not caught as
    // an exception.
    if (root.is_discarded() || !root.is_object()) {
        r.fail("animations", "not a JSON object");
    } else {
        for (const Json& j : *r.list(root, "clips", kMaxClips, "clips")) {
            if (!j.is_object()) {
                r.fail("clips", "a clip is not an object");
                break;
            }
            engine::AnimationClipPtr clip = readClip(r, j);
            // The clip may be null after a failure, so this has to come before its name is used.
            if (r.failed()) break;
            // A second clip "open" is still added below, but the noted failure makes the next
            // readClip return null, which ends the loop, and the set is dropped at the end.
            if (set.clip(clip->name)) r.fail("clip " + clip->name, "is described twice");
            set.clips.push_back(std::move(clip));
        }
        // Controllers name clips, so they are read only once every clip is sound.
        const Json* controllers = r.failed() ? nullptr : r.list(root, "controllers", kMaxControllers, "controllers");
        // The list is null when a clip failed, which skips the loop and leaves the clip's failure
        // as the reason given.
        for (std::size_t i = 0; controllers && i < controllers->size(); ++i) {
            const Json& j = (*controllers)[i];
            if (!j.is_object()) {
                r.fail("controllers", "a controller is not an object");
                break;
            }
            engine::AnimatorControllerPtr controller = readController(r, j, set);
            if (r.failed()) break;
            if (set.controller(controller->name)) r.fail("controller " + controller->name, "is described twice");
            set.controllers.push_back(std::move(controller));
        }
    }
    // Reading can succeed with empty lists; only a noted failure decides between the set and none.
    if (!r.failed()) return set;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
