#pragma once
// The rooms' scripted events as events.json describes them: which room holds
// which script, the roll of its entry trigger, and the sounds, props, points
// and volumes the script works with, each in the room's own space and known to
// the script by its name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/rooms/room_description.hpp"

namespace builtin {

struct EventPropSpec {
    PropSpec prop;
    bool hidden = false;  // shown by the script
};

struct EventPointSpec {
    std::string name, tag;
    engine::Vec3 at;
    float turn = 0;
};

struct EventSoundSpec {
    std::string name;
    engine::Vec3 at;
    bool loop = false;
};

// A trigger box; unnamed, it is the script host's own.
struct EventVolumeSpec {
    std::string name;
    engine::Vec3 at, size{1, 1, 1};
};

// A smoke emitter; its own +z, turned by aim (Euler degrees), is where the smoke goes.
struct EventEmitterSpec {
    std::string name;
    engine::Vec3 at, aim;
    bool hidden = false;
};

struct EventRoomDescription {
    std::string room;    // the room template it fits out
    std::string script;  // the event script's name
    float type = 1;      // the entry trigger's roll: 1 always, anything else 6 in 11
    std::vector<EventPropSpec> props;
    std::vector<EventPointSpec> points;
    std::vector<EventSoundSpec> sounds;
    std::vector<EventVolumeSpec> volumes;
    std::vector<EventEmitterSpec> emitters;
};

// {"events": [...]}; none with the reason for anything malformed or out of range.
std::optional<std::vector<EventRoomDescription>> parseEventFile(std::string_view json, std::string* error);

}  // namespace builtin
