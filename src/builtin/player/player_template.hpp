#pragma once
// The player template: the object tagged "Player" with its character
// controller, sound source, distance culling and saved identity; below it the
// body, the camera chain (eyes, camera body with its own sound source, shake
// node, camera with its fog) and the second aim point tagged
// "SecondPlayerPoint". The player's behaviours join it when they are built.
#include <optional>
#include <string>
#include <string_view>

#include "builtin/description_builders.hpp"
#include "builtin/materials.hpp"
#include "engine/core/template.hpp"

namespace builtin {

struct PlayerDescription {
    std::string name = "FPSController";
    float height = 1.9f;  // of the capsule; the object stands at its middle
    float radius = 0.4f;
    float stepOffset = 0.45f;
    float slopeLimit = 50.0f;
    float eyeHeight = 0.7f;  // above the object
    float fieldOfView = 60.0f;  // the rest the statue zoom sways about
    float nearClip = 0.05f;
    float farClip = 90.0f;
    float secondPointHeight = 0.5f;
    float secondPointRadius = 0.25f;
};

std::optional<PlayerDescription> parsePlayerFile(std::string_view json, std::string* error);

engine::TemplatePtr makePlayerTemplate(const PlayerDescription& player, MaterialLibrary& materials);
// The "player" description builder (see description_builders.hpp).
bool buildPlayer(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error);

}  // namespace builtin
