/*
 * Turns the event list into descriptions, checking shape and ranges only. Whether a room or a
 * script of the given name exists is left to the code that uses the result. One reader serves the
 * whole file, and its first failure ends the loop over events and discards what was read.
 */
#include "builtin/events/event_room_description.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxParts = 32;
constexpr float kReach = 20;  // within the cell, like the room's own props

// Fills e in place. A failed field does not stop the event: reading runs on to its end, and the
// caller checks the reader before the next one.
void readEvent(DescriptionReader& r, const Json& j, EventRoomDescription& e, const std::string& where) {
    if (!j.is_object()) {
        r.fail(where, "an event must be an object");
        return;
    }
    r.text(j, "room", e.room, where);
    r.text(j, "script", e.script, where);
    if (e.room.empty() || e.script.empty()) r.fail(where, "an event names its room and its script");
    r.number(j, "type", e.type, -100, 100, where);
    // Needs the room's name, so it comes after the texts. Messages about parts then read like
    // "event 3 (name)", counting events from 0.
    const std::string at = where + " (" + e.room + ")";
    for (const Json& p : *r.list(j, "props", kMaxParts, at)) {
        EventPropSpec& prop = e.props.emplace_back();
        readProp(r, p, prop.prop, at);
        r.flag(p, "hidden", prop.hidden, at);
    }
    for (const Json& p : *r.list(j, "points", kMaxParts, at)) {
        EventPointSpec& point = e.points.emplace_back();
        r.text(p, "name", point.name, at);
        r.text(p, "tag", point.tag, at);
        r.vec3(p, "at", point.at, kReach, at);
        r.number(p, "turn", point.turn, -360, 360, at);
    }
    for (const Json& s : *r.list(j, "sounds", kMaxParts, at)) {
        EventSoundSpec& sound = e.sounds.emplace_back();
        r.text(s, "name", sound.name, at);
        r.vec3(s, "at", sound.at, kReach, at);
        r.flag(s, "loop", sound.loop, at);
    }
    for (const Json& v : *r.list(j, "volumes", kMaxParts, at)) {
        EventVolumeSpec& volume = e.volumes.emplace_back();
        r.text(v, "name", volume.name, at);
        r.vec3(v, "at", volume.at, kReach, at);
        r.vec3(v, "size", volume.size, kReach, at);
        // The range given to vec3 does not demand a positive size, so that is checked here.
        // Written as a negated "greater than", the test also refuses NaN, which "x <= 0" would let
        // through.
        if (!(volume.size.x > 0 && volume.size.y > 0 && volume.size.z > 0)) r.fail(at, "a volume's size must be positive");
    }
    for (const Json& m : *r.list(j, "emitters", kMaxParts, at)) {
        EventEmitterSpec& emitter = e.emitters.emplace_back();
        r.text(m, "name", emitter.name, at);
        r.vec3(m, "at", emitter.at, kReach, at);
        r.vec3(m, "aim", emitter.aim, 360, at);
        r.flag(m, "hidden", emitter.hidden, at);
    }
}

}  // namespace

std::optional<std::vector<EventRoomDescription>> parseEventFile(std::string_view json, std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value, which the test below
    // catches.
    Json j = Json::parse(json, nullptr, false);
    DescriptionReader r;
    std::vector<EventRoomDescription> out;
    if (j.is_discarded() || !j.is_object()) {
        r.fail("events", "not a JSON object");
    } else {
        const Json* events = r.list(j, "events", 256, "events");
        for (std::size_t i = 0; events && i < events->size() && !r.failed(); ++i)
            readEvent(r, (*events)[i], out.emplace_back(), "event " + std::to_string(i));
    }
    if (r.failed()) {
        if (error) *error = r.error();
        return std::nullopt;
    }
    return out;
}

}  // namespace builtin
