/*
 * Reads player.json into a PlayerDescription. Problems are collected by the reader while parsing
 * goes on, and one check at the end decides between the description and the error.
 */
#include "builtin/player/player_description.hpp"

#include "builtin/description_json.hpp"
#include "engine/platform/json.hpp"

namespace builtin {

std::optional<PlayerDescription> parsePlayerFile(std::string_view json, std::string* error) {
    using Json = nlohmann::json;
    Json j = engine::parseUntrustedJson(json);
    DescriptionReader r;
    PlayerDescription p;
    if (j.is_discarded() || !j.is_object()) {
        r.fail("player", "not a JSON object");
    } else {
        r.text(j, "name", p.name, "player");
        // The name has a default, so this catches one explicitly given as empty.
        if (p.name.empty()) r.fail("player", "the player has no name");
        r.number(j, "height", p.height, 0.5f, 4.0f, "player");
        r.number(j, "radius", p.radius, 0.1f, 1.5f, "player");
        r.number(j, "stepOffset", p.stepOffset, 0.0f, 1.0f, "player");
        r.number(j, "slopeLimit", p.slopeLimit, 0.0f, 90.0f, "player");
        r.number(j, "eyeHeight", p.eyeHeight, -2.0f, 2.0f, "player");
        r.number(j, "fieldOfView", p.fieldOfView, 20.0f, 120.0f, "player");
        r.number(j, "nearClip", p.nearClip, 0.01f, 1.0f, "player");
        r.number(j, "farClip", p.farClip, 5.0f, 2000.0f, "player");
        r.number(j, "secondPointHeight", p.secondPointHeight, -2.0f, 2.0f, "player");
        r.number(j, "secondPointRadius", p.secondPointRadius, 0.05f, 1.0f, "player");
        // Both values can be in range and still not fit together: a radius of 1.0 needs a height
        // of at least 2.0, so it fails with the default 1.9. Equality passes.
        if (p.radius * 2 > p.height) r.fail("player", "the capsule is wider than it is high");
    }
    if (!r.failed()) return p;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
