/*
 * Reads the door list through one reader that remembers failure, so the caller gets the whole list
 * or nothing.
 */
#include "builtin/doors/door_description.hpp"

#include "builtin/description_json.hpp"
#include "engine/platform/json.hpp"

namespace builtin {

std::optional<std::vector<DoorDescription>> parseDoorFile(std::string_view json, std::string* error) {
    using Json = nlohmann::json;
    Json root = engine::parseUntrustedJson(json);
    DescriptionReader r;
    std::vector<DoorDescription> doors;
    if (root.is_discarded() || !root.is_object()) {
        r.fail("doors", "not a JSON object");
    } else {
        for (const Json& j : *r.list(root, "doors", 8, "doors")) {
            if (!j.is_object()) {
                r.fail("doors", "a door is not an object");
                break;
            }
            // The door joins the list before its fields are read; a half-read one never gets out,
            // because any failure drops the list.
            DoorDescription& d = doors.emplace_back();
            r.text(j, "name", d.name, "door");
            const std::string where = "door " + d.name;
            if (d.name.empty()) r.fail(where, "a door has no name");
            r.text(j, "controller", d.controller, where);
            r.text(j, "frameTexture", d.frameTexture, where);
            r.text(j, "leafTexture", d.leafTexture, where);
            r.text(j, "buttonTexture", d.buttonTexture, where);
            r.colour(j, "frameTint", d.frameTint, where);
            r.colour(j, "leafTint", d.leafTint, where);
            // Even the thickest leaf, 0.18, is thinner than the shallowest frame, 0.2, so a leaf
            // centred in its frame does not stick out.
            r.number(j, "frameDepth", d.frameDepth, 0.2f, 1.5f, where);
            r.number(j, "leafThickness", d.leafThickness, 0.04f, 0.18f, where);
        }
    }
    if (!r.failed()) return doors;
    // The caller may pass null for error and learn only that parsing failed.
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
