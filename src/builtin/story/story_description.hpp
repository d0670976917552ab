#pragma once
// The story's fittings of rooms as the assets describe them (story.json): for
// each room the story plays in, what kind of scene it fits there and that
// scene's named places, volumes and parts, each standing on the room or on
// another named place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/rooms/room_description.hpp"
#include "engine/core/math.hpp"

namespace builtin {

struct StoryPoint {
    std::string name;
    std::string on;  // the place it stands on; empty: the room
    engine::Vec3 at;
    float turn = 0;
};

struct StoryVolume {
    std::string name;
    std::string on;
    engine::Vec3 at;
    engine::Vec3 size{1, 1, 1};
};

struct StoryProp {
    PropSpec prop;
    std::string on;
};

struct StoryFitting {
    std::string room;  // the room template it fits
    std::string kind;  // which scene: computerRoom, warheadRoom, checkpoint1, checkpoint2, gateA, gateB
    std::vector<StoryPoint> points;
    std::vector<StoryVolume> volumes;
    std::vector<StoryProp> props;
};

// The kinds a fitting may name.
bool isStoryKind(std::string_view kind);

// {"fittings": [...]}; none with the reason, naming the fitting and field, for
// anything malformed: a place standing on a place not named before it, a name
// used twice, an unknown kind.
std::optional<std::vector<StoryFitting>> parseStoryFile(std::string_view json, std::string* error);

}  // namespace builtin
