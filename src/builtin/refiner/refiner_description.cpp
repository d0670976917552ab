/*
 * Turns the text of refiner.json into a RefinerDescription. The reading steps report to one
 * DescriptionReader and mostly carry on after a fault, and the end of parseRefinerFile chooses
 * between the filled description and the reader's error. A booth is measured against the door's
 * dimensions, which come from the room geometry.
 */
#include "builtin/refiner/refiner_description.hpp"

#include "builtin/description_json.hpp"
#include "builtin/rooms/room_geometry.hpp"
#include "engine/platform/json.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

// Strict on each axis, so a flat box fails, and so does one with a NaN.
bool positive(engine::Vec3 v) { return v.x > 0 && v.y > 0 && v.z > 0; }

void readBooth(DescriptionReader& r, const Json& root, const char* key, BoothSpec& booth) {
    if (!root.contains(key) || !root[key].is_object()) {
        r.fail("refiner", std::string("the ") + key + " booth is missing");
        return;
    }
    const Json& j = root[key];
    const std::string where = std::string("refiner ") + key;
    r.vec3(j, "at", booth.at, kHalfCell, where);
    r.vec3(j, "size", booth.size, kHalfCell, where);
    // The booth's front is its door's frame.
    if (booth.size.x < kConnectorWidth || booth.size.y < kConnectorHeight || booth.size.z <= 0)
        r.fail(where, "a booth must be at least as wide and as high as its door");
}

}  // namespace

std::optional<RefinerDescription> parseRefinerFile(std::string_view json, std::string* error) {
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    RefinerDescription d;
    if (root.is_discarded() || !root.is_object()) {
        r.fail("refiner", "not a JSON object");
    } else {
        r.text(root, "room", d.room, "refiner");
        // Only an empty name is refused here; whether such a room exists shows when buildRefiner
        // refits it.
        if (d.room.empty()) r.fail("refiner", "it fits no room");
        r.text(root, "wallTexture", d.wallTexture, "refiner");
        readBooth(r, root, "intake", d.intake);
        readBooth(r, root, "output", d.output);
        r.vec3(root, "knob", d.knob, kHalfCell, "refiner");
        r.vec3(root, "key", d.key, kHalfCell, "refiner");
        if (!root.contains("controls") || !root["controls"].is_object()) {
            r.fail("refiner", "the volume the controls are worked from is missing");
        } else {
            r.vec3(root["controls"], "at", d.controlsAt, kHalfCell, "refiner controls");
            // The limit is doubled because a size may span the whole cell, while a position counts
            // from its middle.
            r.vec3(root["controls"], "size", d.controlsSize, 2 * kHalfCell, "refiner controls");
            if (!positive(d.controlsSize)) r.fail("refiner controls", "the size must be positive");
        }
    }
    // A half-filled d never leaves; with a null error the reason is dropped.
    if (!r.failed()) return d;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
