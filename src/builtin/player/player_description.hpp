#pragma once
// The player as the assets describe it: the sizes of its capsule, eye and camera.
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace builtin
