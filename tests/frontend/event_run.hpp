#pragma once
// A generated facility to walk into rooms with: seed 42 in play, the generated
// clips, the statue held still, and what each scene object has started to play.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "facility_run.hpp"
#include "world/culling/enable_disable.hpp"

namespace frontendtest {

using engine::Vec3;

// A game of seed 42 in play, with the generated clips, the statue held still.
struct EventRun {
    std::unique_ptr<FacilityRun> game;
    engine::GameObject* player = nullptr;

    EventRun() {
        game = std::make_unique<FacilityRun>(true);
        game->world.addSystem<engine::AudioSystem>();
        game->startUp();
        game->newGame("events", "42");
        game->world.runFor(1.5);
        game->tap();
        player = game->player();
        game->holdTheStatue();
    }
    engine::World& world() { return game->world; }
    engine::GameObject* room(const std::string& tag) {
        for (const auto& r : world().findObjectOfType<mapgen::MapGenerator>(true)->spawnedRooms)
            if (r->tag() == tag) return &r->gameObject();
        return nullptr;
    }
    // Walks in: the player stands in the room's middle and the culling catches up.
    void enter(engine::GameObject& room) { standAt(room.transform().position() + Vec3{0, 1, 0}); }
    void standAt(Vec3 position) {
        player->transform().setPosition(position);
        if (auto* culling = player->getComponent<world::Enable_Disable>()) culling->Check();
        world().runFrames(2);
    }
    int starts(std::string_view object, std::string_view clipPrefix) {
        int n = 0;
        for (const auto& e : world().system<engine::AudioSystem>()->backendAs<engine::RecordingAudioBackend>()->events())
            if (e.kind == engine::AudioEvent::Kind::Start && e.object == object && e.clip.rfind(clipPrefix, 0) == 0) ++n;
        return n;
    }
};

}  // namespace frontendtest
