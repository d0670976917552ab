#include "squad/game_scene_parts.hpp"

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev173_spawner.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "squad/ntf_announcment.hpp"

namespace squad {

namespace {

// The culling leaves the sources of an object of this name on at any distance.
constexpr const char* kLoudspeakers = "NTF_Announc";

// Heard everywhere alike: the facility's loudspeakers, not a place.
engine::AudioSource& loudspeaker(engine::GameObject& on) {
    auto& source = on.addComponent<engine::AudioSource>();
    source.setSpatialBlend(0);
    source.setPlayOnAwake(false);
    return source;
}

void placeAnnouncements(engine::World& w) {
    engine::GameObject& o = w.createObject("NTFAnnouncment");
    auto& announcements = o.addComponent<NTFAnnouncment>();
    engine::GameObject& speakers = o.createChild(kLoudspeakers);
    announcements.audio = &loudspeaker(speakers);
    announcements.ntfSource = &loudspeaker(speakers);
}

// The spawner places it at the start marker of a new game, its soldiers dormant.
void giveTheSpawnerItsSquad(engine::World& w) {
    auto* spawner = w.findObjectOfType<creatures::ZEV173Spawner>();
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    if (spawner && catalogue) spawner->MTFs = catalogue->GetObject(kSquadTemplate);
}

}  // namespace

void addSceneParts(frontend::SceneParts& parts) {
    parts.add("NTFAnnouncment", {"GRID_Generation", placeAnnouncements});
    parts.add("Squad", {"GRID_Generation", giveTheSpawnerItsSquad});
}

}  // namespace squad
