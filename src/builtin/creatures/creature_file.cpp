// The "creatures" kind: creatures.json.
#include "builtin/creatures/creature_template.hpp"

namespace builtin {

bool buildCreatures(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto file = source.parsed("creatures.json", parseCreatureFile, error);
    if (!file) return false;
    std::string why;
    for (const CreatureDescription& creature : file->creatures) {
        engine::TemplatePtr made = makeCreatureTemplate(creature, source.animations, source.materials, source.meshes, &why);
        if (!made) return DescriptionSource::fail(error, "creatures.json", why);
        built.push_back(std::move(made));
    }
    if (!file->captureRoom) return true;
    const CaptureRoomDescription& fittings = *file->captureRoom;
    const bool fitted = source.refit && source.refit(fittings.room, [&](const engine::TemplatePtr& room) {
        return withCaptureRoom(room, fittings, source.materials, source.meshes);
    });
    if (!fitted)
        return DescriptionSource::fail(error, "creatures.json",
                                       "the capture room fits room " + fittings.room + ", which no room file describes");
    return true;
}

}  // namespace builtin
