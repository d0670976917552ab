/*
 * Turns the text of items.json into an ItemSet, or into a reason why it can't be used. One
 * DescriptionReader runs through the whole parse: the read helpers fill plain structs in place,
 * report every problem to it and carry on, and parseItemFile asks it only at the end whether
 * anything failed. Items and apparitions are read before placements, because a placement may only
 * name something already described. Nothing is checked here against drinks, clips or rooms, which
 * other files describe; buildItems does that.
 */
#include "builtin/items/item_description.hpp"

#include <set>

#include "builtin/description_json.hpp"

namespace builtin {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxItems = 256;
constexpr std::size_t kMaxApparitions = 16;
constexpr std::size_t kMaxWalks = 8;
constexpr std::size_t kMaxPlacedRooms = 256;
// The bound handed to the reader for the position of both items and doors in a room.
constexpr float kHalfCell = 10.25f;

// Reads the shape an item or an apparition is seen by. The shape starts as box, so a description
// that leaves it out gets a box.
void readModel(DescriptionReader& r, const Json& j, ItemModel& model, const std::string& where) {
    std::string shape = "box";
    r.text(j, "shape", shape, where);
    if (shape == "box") {
        model.shape = PropShape::Box;
    } else if (shape == "cylinder") {
        model.shape = PropShape::Cylinder;
    } else {
        r.fail(where, "unknown shape " + shape);
    }
    r.vec3(j, "size", model.size, 4.0f, where);
    // Each axis must be above zero, so a flat size such as 0.2, 0, 0.3 is refused; the same size
    // later serves an item's collider as well as its mesh.
    if (!(model.size.x > 0 && model.size.y > 0 && model.size.z > 0)) r.fail(where, "a model's size must be positive");
    r.text(j, "texture", model.texture, where);
    r.colour(j, "color", model.color, where);
}

// Reads one item over the defaults of ItemDescription. The name comes first since all later
// messages carry it.
void readItem(DescriptionReader& r, const Json& j, ItemDescription& item) {
    r.text(j, "name", item.name, "item");
    const std::string where = "item " + item.name;
    if (item.name.empty()) r.fail(where, "an item has no name");
    r.text(j, "text", item.text, where);
    r.integer(j, "kind", item.s, 0, 2, where);
    r.integer(j, "number", item.itemInt, 0, 99, where);
    r.text(j, "icon", item.icon, where);
    // The icon has to be read before this: its name is the starting value of img, and stays when
    // the description gives no img of its own.
    item.img = item.icon;
    r.text(j, "img", item.img, where);
    r.number(j, "reach", item.usedis, 0.5f, 5.0f, where);
    r.integer(j, "pickSound", item.pickSound, 0, 9, where);
    r.text(j, "drink", item.drink, where);
    r.flag(j, "sounds", item.sounds, where);
    // Only the item named cup is obliged to have a drink, but another item may name one too, and
    // buildItem then gives it the liquid and the Cup script as well.
    if (item.name == "cup" && item.drink.empty()) r.fail(where, "a cup needs the drink it is made with");
    readModel(r, j, item.model, where);
}

// Reads one apparition; its kind decides which clips are read. A bell's clips are not read at all,
// so its clip names stay empty and buildItems has none to look up.
void readApparition(DescriptionReader& r, const Json& j, ApparitionDescription& a) {
    r.text(j, "name", a.name, "apparition");
    const std::string where = "apparition " + a.name;
    if (a.name.empty()) r.fail(where, "an apparition has no name");
    std::string kind;
    r.text(j, "kind", kind, where);
    if (kind == "bell") {
        a.kind = ApparitionKind::Bell;
    } else if (kind == "glasses") {
        a.kind = ApparitionKind::Glasses;
        r.text(j, "idle", a.idleClip, where);
        r.text(j, "attack", a.attackClip, where);
        if (a.idleClip.empty() || a.attackClip.empty()) r.fail(where, "a glasses entity needs its idle and attack clips");
    } else if (kind == "inhabitant") {
        a.kind = ApparitionKind::Inhabitant;
        r.text(j, "idle", a.idleClip, where);
        for (const Json& walk : *r.list(j, "walks", kMaxWalks, where)) {
            // The entry is added before it is checked, so a walk that is not a string stays empty
            // and fails by the same test as an empty name.
            std::string& clip = a.walkClips.emplace_back();
            if (walk.is_string()) clip = walk.get<std::string>();
            if (clip.empty()) r.fail(where, "a walk is not a clip's name");
        }
        if (a.idleClip.empty() || a.walkClips.empty()) r.fail(where, "an inhabitant needs its idle clip and a walk");
    } else {
        r.fail(where, "unknown apparition kind " + kind);
    }
    // The body is read for every kind, whatever clips the kind needs.
    readModel(r, j, a.body, where);
}

// Reads what lies in one room. The limits of 32 items and 4 doors are handed to the reader for
// each placement, not for the file as a whole.
void readPlacement(DescriptionReader& r, const Json& j, RoomPlacement& placement) {
    r.text(j, "room", placement.room, "placement");
    const std::string where = "placement in " + placement.room;
    if (placement.room.empty()) r.fail(where, "a placement names no room");
    for (const Json& i : *r.list(j, "items", 32, where)) {
        PlacedItem& item = placement.items.emplace_back();
        r.text(i, "item", item.item, where);
        if (item.item.empty()) r.fail(where, "an item placed in the room names no item");
        r.vec3(i, "at", item.at, kHalfCell, where);
        r.number(i, "turn", item.turn, -360.0f, 360.0f, where);
        r.text(i, "img", item.img, where);
    }
    for (const Json& d : *r.list(j, "doors", 4, where)) {
        PlacedDoor& door = placement.doors.emplace_back();
        r.vec3(d, "at", door.at, kHalfCell, where);
        r.number(d, "turn", door.turn, -360.0f, 360.0f, where);
        // The key must lie between 1 and 6; PlacedDoor's own default is 1.
        r.integer(d, "key", door.key, 1, 6, where);
    }
}

}  // namespace

std::optional<ItemSet> parseItemFile(std::string_view json, std::string* error) {
    // With exceptions turned off, malformed text gives a discarded value instead of throwing, and
    // the test for an object below turns that into an ordinary failure.
    Json root = Json::parse(json, nullptr, false);
    DescriptionReader r;
    ItemSet set;
    // Items and apparitions share this one set, because both are templates and placements look
    // them up by name alone: an item and an apparition of the same name count as described twice.
    std::set<std::string, std::less<>> names;
    auto unique = [&](const std::string& name) {
        // An empty name is passed over, as readItem or readApparition has already failed it.
        if (!name.empty() && !names.insert(name).second) r.fail(name, "described twice");
    };
    if (root.is_discarded() || !root.is_object()) {
        r.fail("items", "not a JSON object");
    } else {
        for (const Json& j : *r.list(root, "items", kMaxItems, "items")) {
            if (!j.is_object()) {
                r.fail("items", "an item is not an object");
                // Leaves this list only; the lists after it are still read, though the failure
                // already rules out a result.
                break;
            }
            readItem(r, j, set.items.emplace_back());
            unique(set.items.back().name);
        }
        for (const Json& j : *r.list(root, "apparitions", kMaxApparitions, "apparitions")) {
            if (!j.is_object()) {
                r.fail("apparitions", "an apparition is not an object");
                break;
            }
            readApparition(r, j, set.apparitions.emplace_back());
            unique(set.apparitions.back().name);
        }
        for (const Json& j : *r.list(root, "placements", kMaxPlacedRooms, "placements")) {
            if (!j.is_object()) {
                r.fail("placements", "a placement is not an object");
                break;
            }
            readPlacement(r, j, set.placements.emplace_back());
            // Runs once both lists have filled the names, so a placement can name an apparition as
            // well as an item. Empty names were already reported by readPlacement.
            for (const PlacedItem& item : set.placements.back().items)
                if (!item.item.empty() && !names.contains(item.item))
                    r.fail("placement in " + set.placements.back().room, "item '" + item.item + "' is not described");
        }
    }
    // A set is handed out only when nothing failed at all, so callers never see a half-read one.
    // The error pointer may be null.
    if (!r.failed()) return set;
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace builtin
