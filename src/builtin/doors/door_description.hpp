#pragma once
// A generated door as the assets describe it: its look and the controller whose clips move its leaves.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace builtin {

struct DoorDescription {
    std::string name;        // the template name in the catalogue
    std::string controller;  // a controller of animations.json; its name tells door kinds apart
    std::string frameTexture = "door.jpg";
    std::string leafTexture = "Door01.jpg";
    std::string buttonTexture = "KeyPad.jpg";
    engine::Color frameTint = engine::Color::white();
    engine::Color leafTint = engine::Color::white();
    float frameDepth = 0.5f;  // through the opening, world units
    float leafThickness = 0.12f;
};

// {"doors": [...]}; none with the reason for anything malformed or out of range.
std::optional<std::vector<DoorDescription>> parseDoorFile(std::string_view json, std::string* error);

}  // namespace builtin
