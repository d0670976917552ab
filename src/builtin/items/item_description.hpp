#pragma once
// The item templates as the assets describe them (items.json): each item's
// record and the simple model it lies in the world as, the apparitions that
// items bring, and what lies in which room: items and the keycard doors that
// keep some of them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builtin/rooms/room_description.hpp"
#include "engine/core/math.hpp"

namespace builtin {

struct ItemModel {
    PropShape shape = PropShape::Box;
    engine::Vec3 size{0.2f, 0.05f, 0.3f};
    std::string texture;  // empty: plain colour
    engine::Color color = engine::Color::white();
};

struct ItemDescription {
    std::string name;  // template name and item name
    std::string text;  // the caption beside the pick-up icon
    int s = 0;         // worn-slot kind: 0 ordinary, 1 head, 2 radio
    int itemInt = 0;
    std::string icon;  // the built-in inventory picture
    std::string img;   // the picture a mod gives it; the icon's name unless given
    float usedis = 2;
    int pickSound = 0;
    ItemModel model;
    std::string drink;  // a cup's drink when it is made
    bool sounds = false;  // carries a sound source of its own (a machine)
};

enum class ApparitionKind { Bell, Glasses, Inhabitant };

struct ApparitionDescription {
    std::string name;
    ApparitionKind kind = ApparitionKind::Bell;
    ItemModel body;
    std::string idleClip, attackClip;    // clips of animations.json (a glasses' entity: both; an inhabitant: idle)
    std::vector<std::string> walkClips;  // an inhabitant's walks, one picked for each
};

// An item (or an apparition) lying in a room, in the room's own space.
struct PlacedItem {
    std::string item;
    engine::Vec3 at;
    float turn = 0;
    std::string img;  // a screen's picture, when the placement names one
};

// A keycard door standing across a passage of a room.
struct PlacedDoor {
    engine::Vec3 at;  // the foot of the door
    float turn = 0;
    int key = 1;  // the keycard level it asks for
};

struct RoomPlacement {
    std::string room;
    std::vector<PlacedItem> items;
    std::vector<PlacedDoor> doors;
};

struct ItemSet {
    std::vector<ItemDescription> items;
    std::vector<ApparitionDescription> apparitions;
    std::vector<RoomPlacement> placements;
};

// {"items": [...], "apparitions": [...], "placements": [...]}; none with the
// reason for anything malformed or out of range, a name described twice or a
// placement of an item the file does not describe.
std::optional<ItemSet> parseItemFile(std::string_view json, std::string* error);

}  // namespace builtin
