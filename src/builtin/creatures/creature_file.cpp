// The "creatures" kind: creatures.json.
#include "builtin/creatures/creature_template.hpp"

namespace builtin {

namespace {
// The doors a fitting places are copies of the ordinary door.
constexpr const char* kFittedDoor = "DoorPrefab";
}  // namespace

// Builds the creatures first and then fits out the rooms, since a fitting may place one of the
// creatures. The rooms are templates of a kind loaded earlier and are replaced through
// source.refit, so the room descriptions have to be loaded before this kind.
bool buildCreatures(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto file = source.parsed("creatures.json", parseCreatureFile, error);
    if (!file) return false;
    std::string why;
    for (const CreatureDescription& creature : file->creatures) {
        engine::TemplatePtr made = makeCreatureTemplate(creature, source.animations, source.materials, source.meshes, &why);
        if (!made) return DescriptionSource::fail(error, "creatures.json", why);
        built.push_back(std::move(made));
    }
    if (file->captureRoom) {
        const CaptureRoomDescription& fittings = *file->captureRoom;
        // False when the source has no refit or no loaded template has the room's name. The lambda
        // runs inside the call, so capturing by reference is enough.
        const bool fitted = source.refit && source.refit(fittings.room, [&](const engine::TemplatePtr& room) {
            return withCaptureRoom(room, fittings, source.materials, source.meshes);
        });
        if (!fitted)
            return DescriptionSource::fail(error, "creatures.json",
                                           "the capture room fits room " + fittings.room + ", which no room file describes");
    }
    // Looked up once for all fittings. When it is null, placeDoor() places nothing and the rooms
    // are still fitted.
    const engine::TemplatePtr door = source.find ? source.find(kFittedDoor) : nullptr;
    for (const RoomFittingDescription& fitting : file->fittings) {
        engine::TemplatePtr creature;
        if (!fitting.creature.empty()) {
            // Searches this file's own templates, which are not yet among the finished kinds.
            // Without a creature name the fitting gets a null template.
            for (const engine::TemplatePtr& t : built)
                if (t->name == fitting.creature) creature = t;
            if (!creature)
                return DescriptionSource::fail(error, "creatures.json",
                                               "room " + fitting.room + " is fitted with creature " + fitting.creature +
                                                   ", which creatures.json does not describe");
        }
        // Refits stack: a room with both a capture room and a fitting is wrapped twice, and each
        // wrapper builds the one inside it first.
        const bool fitted = source.refit && source.refit(fitting.room, [&](const engine::TemplatePtr& room) {
            return withCreatureFitting(room, fitting, door, creature, source.materials, source.meshes);
        });
        if (!fitted)
            return DescriptionSource::fail(error, "creatures.json",
                                           "a fitting fits room " + fitting.room + ", which no room file describes");
    }
    return true;
}

}  // namespace builtin
