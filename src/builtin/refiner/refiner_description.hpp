#pragma once
// The refining machine's fittings of its room (refiner.json): the two booths
// with their doors, the knob and key on the machine's panel and the volume the
// player works them from. Coordinates are in the room's own space; the booths'
// doors and the controls face -z.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace builtin {

struct BoothSpec {
    engine::Vec3 at;                  // the middle of its floor
    engine::Vec3 size{4.0f, 4.0f, 4.0f};  // its door fills the front, on the -z side
};

struct RefinerDescription {
    std::string room;  // the room template it fits
    std::string wallTexture;
    BoothSpec intake, output;
    engine::Vec3 knob, key;  // centres on the panel
    engine::Vec3 controlsAt, controlsSize;
};

// None, with the field and the reason, for anything malformed or out of range.
std::optional<RefinerDescription> parseRefinerFile(std::string_view json, std::string* error);

}  // namespace builtin
