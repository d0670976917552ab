// The "drinks" kind (drinks.json) and the "items" kind (items.json): the
// items' and apparitions' templates, then the rooms fitted out with what
// lies in them.
#include "builtin/items/drink_description.hpp"
#include "builtin/items/item_description.hpp"
#include "builtin/items/item_template.hpp"
#include "builtin/items/room_fittings.hpp"
#include "builtin/rooms/room_template.hpp"

namespace builtin {
namespace {

// A keycard door is a copy of the ordinary door with a level set.
constexpr const char* kKeycardDoor = "DoorPrefab";

}  // namespace

// Leaves the parsed drinks in the source and builds no template. It has to run before buildItems,
// which looks up each cup's drink there and fails on a name it can't find.
bool buildDrinks(const DescriptionSource& source, std::vector<engine::TemplatePtr>&, std::string* error) {
    auto drinks = source.parsed("drinks.json", parseDrinkFile, error);
    if (!drinks) return false;
    source.drinks = std::move(*drinks);
    return true;
}

// Makes the item and apparition templates, then refits the rooms with them. The rooms and the
// ordinary door must be reachable through the source by then. A failure returns at once; templates
// already added to built are not taken out again.
bool buildItems(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto set = source.parsed("items.json", parseItemFile, error);
    if (!set) return false;
    const auto fail = [&](const std::string& why) { return DescriptionSource::fail(error, "items.json", why); };
    RoomFittings fittings;
    for (const ItemDescription& item : set->items) {
        // Checked here because parseItemFile sees only items.json. It also means makeItemTemplate
        // finds the drink of every item that names one.
        if (!item.drink.empty() && !drinkNamed(source.drinks, item.drink))
            return fail("item " + item.name + " is made with drink '" + item.drink + "', which drinks.json does not describe");
        built.push_back(makeItemTemplate(item, source.materials, source.meshes, source.drinks));
        // True marks a start item, which addItems puts in the room's group; apparitions below get
        // false and hang directly from the room.
        fittings.byName[item.name] = {built.back(), true};
    }
    for (const ApparitionDescription& apparition : set->apparitions) {
        // Gathers the walks, then idle and attack, for one check. An inhabitant with two walks
        // gives four names, of which the attack is empty and skipped.
        std::vector<std::string> clips = apparition.walkClips;
        clips.insert(clips.end(), {apparition.idleClip, apparition.attackClip});
        for (const std::string& clip : clips)
            if (!clip.empty() && !source.animations.clip(clip))
                return fail("apparition " + apparition.name + " names clip '" + clip + "', which animations.json does not describe");
        built.push_back(makeApparitionTemplate(apparition, source.materials, source.meshes, source.animations));
        fittings.byName[apparition.name] = {built.back(), false};
    }
    // A missing door is no failure yet; it becomes one only when a placement has doors to copy.
    fittings.door = source.find ? source.find(kKeycardDoor) : nullptr;
    for (const RoomPlacement& placement : set->placements) {
        if (!placement.doors.empty() && !fittings.door)
            return fail("the keycard doors of room " + placement.room + " are copies of " + kKeycardDoor + ", which no door file describes");
        // The callback refers to the local placement and fittings, so it is good only during this
        // call. The template it returns may live longer, since withFittings copies both.
        const bool fitted = source.refit && source.refit(placement.room, [&](const engine::TemplatePtr& room) {
            return withFittings(room, placement, fittings);
        });
        if (!fitted) return fail("a placement fits room " + placement.room + ", which no room file describes");
    }
    return true;
}

}  // namespace builtin
