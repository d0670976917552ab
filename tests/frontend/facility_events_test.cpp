// The rooms' scripted events of the game a player starts: a walk into each
// event room of a generated facility, and what the player then sees and hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customrooms/level_object.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/recording_backend.hpp"
#include "events/room2closets.hpp"
#include "facility_run.hpp"
#include "world/culling/enable_disable.hpp"

namespace {

using engine::Vec3;
using frontendtest::FacilityRun;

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
    void enter(engine::GameObject& room) {
        player->transform().setPosition(room.transform().position() + Vec3{0, 1, 0});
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

EventRun& run() {
    static EventRun r;
    return r;
}

TEST(FacilityEvents, TheClosetEventPlaysOnceWhenThePlayerWalksIn) {
    EventRun& r = run();
    engine::GameObject* closets = r.room("room2closets");
    ASSERT_TRUE(closets);
    auto* identity = closets->getComponent<customrooms::LevelObject>();
    ASSERT_TRUE(identity && identity->Event);
    EXPECT_FALSE(identity->Event->activeSelf()) << "the event waits for the player";
    EXPECT_EQ(identity->EventState, 0);

    r.enter(*closets);
    EXPECT_TRUE(identity->Event->activeSelf());
    r.world().runFor(20);
    EXPECT_EQ(identity->EventState, events::room2closets::kFinished);
    EXPECT_EQ(r.starts("Escape1", "Escape1"), 1);
    EXPECT_EQ(r.starts("NeckSnap1", "NeckSnap1"), 1);
    engine::Transform* body = identity->Event->transform().find("Dead");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->gameObject().activeSelf()) << "the body stays in the closet";

    // Walking in again starts nothing: the entry trigger decided once.
    r.enter(*r.room("start"));
    r.enter(*closets);
    r.world().runFor(5);
    EXPECT_EQ(r.starts("Escape1", "Escape1"), 1);
}

}  // namespace
