// A real game saved and loaded back: the record of the rebuilt level is the record that was saved.
#include <gtest/gtest.h>

#include <functional>

#include "content/lookup/resources_manager.hpp"
#include "creatures/zev008.hpp"
#include "creatures/zev173_ai.hpp"
#include "creatures/zev939_ai.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "frontend/play/gm.hpp"
#include "items/inventory.hpp"
#include "items/items_status.hpp"
#include "player/health.hpp"
#include "save/records/level_codec.hpp"
#include "save/records/level_text.hpp"
#include "saved_game.hpp"
#include "squad/ntf_ai_improved.hpp"
#include "squad/ntf_announcment.hpp"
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

// Saved in one game after `setUp`, and loaded from the pause menu of the next one: the lines of the
// record that differ once the level is rebuilt. `rebuilt` sees the level in the frame the rebuild
// ends; `next` is left two frames later.
std::vector<std::string> reloadDifferences(const char* seed, const std::function<void(SavedGame&)>& setUp,
                                           SavedGame& next, const std::function<void()>& rebuilt = [] {}) {
    std::string saved;
    {
        SavedGame first;
        if (!first.play(seed)) return {"the first game did not start"};
        setUp(first);
        if (!first.save()->Save()) return {"not saved: " + first.save()->failure()};
        saved = first.recordText();
    }
    if (!next.play("777")) return {"the next game did not start"};
    next.save()->Load();
    for (int i = 0; i < 400 && next.save()->isRoutineRunning("RebuildLevel"); ++i)
        next.game.world.step(engine::World::kHeadlessStep);
    rebuilt();
    next.game.world.runFrames(2);  // the re-created objects have started
    return differences(saved, next.recordText());
}

TEST(SavedGames, LoadBackToTheStateTheyWereSavedIn) {
    for (const char* seed : {"42", "1234"}) {
        SCOPED_TRACE(seed);
        DataFolderSandbox data(std::string("trip") + seed);
        SavedGame next;
        EXPECT_EQ(reloadDifferences(seed, [](SavedGame& first) { midWay(first.game); }, next),
                  std::vector<std::string>{});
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

std::vector<squad::NTFAI_improved*> soldiers(engine::World& w) {
    std::vector<squad::NTFAI_improved*> out;
    for (engine::GameObject* o : w.findGameObjectsWithTag("MTF1")) out.push_back(o->getComponent<squad::NTFAI_improved>());
    return out;
}

// The squad came a few seconds ago and patrols; one announcement has fallen due; the statue has
// just been boxed and the third soldier holds it.
void squadOnPatrol(SavedGame& first) {
    engine::World& w = first.game.world;
    engine::findProvider<squad::SquadArrivalService>(w)->Arrive(*first.game.player());
    w.runFor(4);
    auto* announcements = w.findObjectOfType<squad::NTFAnnouncment>();
    std::vector<bool> flags = announcements->runned;
    flags[squad::NTFAnnouncment::kAfter1] = true;
    announcements->setRunned(flags);
    std::vector<squad::NTFAI_improved*> squad = soldiers(w);
    ASSERT_EQ(squad.size(), 4u);
    for (squad::NTFAI_improved* soldier : squad) soldier->zev173Captured = true;
    squad[2]->zev173OnMe = true;
    w.findObjectOfType<creatures::ZEV173AI>()->ContBox(*squad[2]);
}

TEST(SavedGames, TheSquadStandsWhereItWasWhileTheLevelIsRebuiltAndPatrolsOnFromThere) {
    DataFolderSandbox data("squad");
    SavedGame next;
    engine::World& w = next.game.world;
    std::vector<engine::Vec3> saved;
    const auto rebuilt = [&] {
        for (squad::NTFAI_improved* soldier : soldiers(w)) {
            EXPECT_FALSE(soldier->enabled()) << "asleep until the level is handed back";
            saved.push_back(soldier->transform().position());
        }
    };
    std::vector<std::string> changed = reloadDifferences("42", squadOnPatrol, next, rebuilt);
    ASSERT_EQ(saved.size(), 4u);
    // The load boxes the statue again onto its captor, where the box stands, not where it was saved.
    std::erase_if(changed, [](const std::string& line) { return line.find("id = \"173\"") != std::string::npos; });
    EXPECT_EQ(changed, std::vector<std::string>{});
    auto* statue = w.findObjectOfType<creatures::ZEV173AI>();
    ASSERT_TRUE(statue->ntf);
    EXPECT_EQ(statue->ntf->gameObject().getComponent<squad::NTFAI_improved>()->number, 2);
    auto* announcements = w.findObjectOfType<squad::NTFAnnouncment>();
    EXPECT_TRUE(announcements->runned[squad::NTFAnnouncment::kAfter1]);
    EXPECT_TRUE(announcements->isRoutineRunning("AnnouncementLoop"));

    ASSERT_TRUE(next.finishLoad());
    const std::vector<squad::NTFAI_improved*> squad = soldiers(w);
    ASSERT_EQ(squad.size(), saved.size());
    for (std::size_t i = 0; i < squad.size(); ++i) EXPECT_TRUE(squad[i]->enabled()) << i;
    // Long enough for the look-around at the marker they stood at (five patrol ticks) and a walk on.
    w.runFor(20);
    float walked = 0;
    for (std::size_t i = 0; i < squad.size(); ++i)
        walked = std::max(walked, engine::distance(squad[i]->transform().position(), saved[i]));
    EXPECT_GT(walked, 1) << "the patrol goes on";
}

}  // namespace
}  // namespace savetest
