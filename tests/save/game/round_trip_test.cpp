// A real game saved and loaded back: the record of the rebuilt level is the record that was saved.
#include <gtest/gtest.h>

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev008.hpp"
#include "creatures/zev939_ai.hpp"
#include "engine/audio/audio_source.hpp"
#include "frontend/play/gm.hpp"
#include "items/inventory.hpp"
#include "items/items_status.hpp"
#include "player/health.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"
#include "saved_game.hpp"
#include "world/room_templates.hpp"

namespace savetest {
namespace {

// Lines of two record texts that differ, as "saved -> loaded", after the id of the object they belong to.
std::vector<std::string> differences(const std::string& saved, const std::string& loaded) {
    std::istringstream a(saved), b(loaded);
    std::vector<std::string> out;
    std::string x, y, object;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) break;
        if (x.find(" id = ") != std::string::npos) object = x;
        if (x != y) out.push_back(object + ": " + x + "  ->  " + y);
        if (!moreA) x.clear();
        if (!moreB) y.clear();
    }
    return out;
}

// Puts the game mid-way: hurt, an item held, a vest worn, a disease caught, the infection
// chamber sealed with its statue moves made and its infection caught.
void midWay(frontendtest::FacilityRun& game) {
    engine::World& w = game.world;
    auto* health = w.findObjectOfType<player::Health>();
    health->Bloodloss = 37.5f;
    health->Injuries = 2.25f;
    w.findObjectOfType<items::ItemsStatus>()->wearingVest = 2;
    w.findObjectOfType<frontend::GM>()->normal = true;
    w.findObjectOfType<world::RoomTemplates>()->ZEV1025state[1] = 1.5f;
    auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    engine::GameObject& card = w.instantiate(catalogue->GetObject("key3"), game.player()->transform().position(),
                                             engine::Quat::identity());
    w.findObjectOfType<items::Inventory>()->AddItem(card);
    auto* chamber = w.findObjectOfType<creatures::ZEV008>(true);
    chamber->closed = chamber->zev173Teleported = chamber->zev173Teleported2 = true;
    chamber->infection = 12.5f;
    w.step(engine::World::kHeadlessStep);
}

// Saved in one game, quit, and loaded from the pause menu of the next one.
TEST(SavedGames, LoadBackToTheStateTheyWereSavedIn) {
    for (const char* seed : {"42", "1234"}) {
        SCOPED_TRACE(seed);
        DataFolderSandbox data(std::string("trip") + seed);
        std::string saved;
        {
            SavedGame first;
            ASSERT_TRUE(first.play(seed));
            midWay(first.game);
            ASSERT_TRUE(first.save()->Save()) << first.save()->failure();
            saved = first.recordText();
        }
        SavedGame next;
        ASSERT_TRUE(next.play("777"));
        next.save()->Load();
        for (int i = 0; i < 400 && next.save()->isRoutineRunning("RebuildLevel"); ++i)
            next.game.world.step(engine::World::kHeadlessStep);
        next.game.world.runFrames(2);  // the re-created objects have started
        std::vector<std::string> changed = differences(saved, next.recordText());
        // The squad's own state is not in the record yet: its soldiers wake and walk on while the level is rebuilt.
        std::erase_if(changed, [](const std::string& line) { return line.find("id = \"mtf2\"") != std::string::npos; });
        EXPECT_EQ(changed, std::vector<std::string>{});

        ASSERT_TRUE(next.finishLoad());
        EXPECT_EQ(next.game.world.findObjectOfType<player::Health>()->Bloodloss, 37.5f);
        EXPECT_EQ(next.game.world.findObjectOfType<items::ItemsStatus>()->wearingVest, 2);
        // The chamber's set-up saw the seal: its alarm is off.
        auto* chamber = next.game.world.findObjectOfType<creatures::ZEV008>(true);
        EXPECT_TRUE(chamber->closed);
        EXPECT_TRUE(chamber->zev173Teleported && chamber->zev173Teleported2);
        EXPECT_GE(chamber->infection, 12.5f) << "and the infection goes on from where it was";
        EXPECT_FALSE(chamber->alarm->gameObject().activeSelf());
        // Creatures a room holds come back with it, walking the markers it gives them.
        for (auto* hunter : next.game.world.findObjectsOfType<creatures::ZEV939AI>(true))
            EXPECT_EQ(hunter->waypoints.size(), 4u);
    }
}

}  // namespace
}  // namespace savetest
