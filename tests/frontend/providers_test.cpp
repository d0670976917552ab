// Which subsystems' interfaces have a provider in the game a player starts. A
// subsystem that lands must flip its row here; one that forgets to provide its
// interface in the real scenes fails this test instead of going silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>
#include <string>

#include "creatures/api/creature_services.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/api/devices_services.hpp"
#include "events/api/event_services.hpp"
#include "facility_run.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/api/loading_screen_service.hpp"
#include "items/api/items_status.hpp"
#include "items/api/world_items.hpp"
#include "mapgen/api/room_record.hpp"
#include "player/api/player_services.hpp"
#include "refiner/api/refiner_services.hpp"
#include "save/api/loaded_level_hand_over.hpp"
#include "save/api/save_services.hpp"
#include "story/api/gate_services.hpp"
#include "squad/api/squad_services.hpp"
#include "story/api/intro_services.hpp"

namespace {

using frontendtest::FacilityRun;

// One row of the table: a name to report, a way to look for the interface in a world, and whether
// it should be found.
struct Provider {
    // Used only in the failure message; the search itself goes by the type given to inScene.
    const char* interface;
    // A std::function gives the checks for different interface types one common type, so they fit
    // in one array.
    std::function<bool(const engine::World&)> present;
    // False demands absence: the row fails if a provider turns up in even one of the looks.
    bool expected;
};

// Turns an interface type, known at compile time, into a check that can be stored and run later.
// The search includes inactive objects, so a provider that is present but switched off still
// counts.
template <class I>
std::function<bool(const engine::World&)> inScene() {
    return [](const engine::World& w) { return w.findObjectOfType<I>(true) != nullptr; };
}

// Looks for the providers at three moments: after the new game is started, when the loading screen
// waits for the tap, and one second into play. A row counts as provided if it was found in at
// least one of them, and the comparison with the table comes only at the end.
TEST(GameScene, EachInterfaceHasAProviderExactlyWhenItsOwnerHasLanded) {
    FacilityRun game;
    ASSERT_EQ(game.contentError, "");
    game.startUp();
    ASSERT_TRUE(game.startNewGame("providers", "42"));
    // Holds addresses of table rows, so the table must stay where it is until the final loop. A
    // row found in several looks is listed several times, which does no harm, as the list is only
    // searched.
    std::vector<const Provider*> seen;  // a provider may remove itself once done, as the spawner does
    // Takes a pointer and a count because the table is defined after it.
    auto look = [&](const Provider* all, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            if (all[i].present(game.world)) seen.push_back(&all[i]);
    };

    // The false rows are the wake-up and four of the story's interfaces. This run leaves the
    // menu's intro choice as it is, while the wake-up test in the play screens sets it by hand. A
    // new interface needs its own row here, as nothing else in the test would notice it.
    const Provider providers[] = {
        {"player::HealthService", inScene<player::HealthService>(), true},
        {"player::StaminaService", inScene<player::StaminaService>(), true},
        {"player::HeartbeatService", inScene<player::HeartbeatService>(), true},
        {"player::BlinkService", inScene<player::BlinkService>(), true},
        {"player::ScreenShakeService", inScene<player::ScreenShakeService>(), true},
        {"player::MotionBlurService", inScene<player::MotionBlurService>(), true},
        {"player::AnimTestService", inScene<player::AnimTestService>(), true},
        {"player::DieScreenService", inScene<player::DieScreenService>(), true},
        {"player::PlayerFogService", inScene<player::PlayerFogService>(), true},
        {"player::ZoomService", inScene<player::ZoomService>(), true},
        {"player::FirstPersonControllerService", inScene<player::FirstPersonControllerService>(), true},
        {"player::LookAtSomePointService", inScene<player::LookAtSomePointService>(), true},
        {"player::WakeUpService", inScene<player::WakeUpService>(), false},
        {"items::ItemsStatusService", inScene<items::ItemsStatusService>(), true},
        {"items::ItemScriptService", inScene<items::ItemScriptService>(), true},
        {"items::CupService", inScene<items::CupService>(), true},
        {"devices::DoorScriptService", inScene<devices::DoorScriptService>(), true},
        {"devices::TesthandService", inScene<devices::TesthandService>(), true},
        {"devices::ElevatorService", inScene<devices::ElevatorService>(), true},
        {"devices::LeverService", inScene<devices::LeverService>(), true},
        {"devices::LeverRayService", inScene<devices::LeverRayService>(), true},
        {"devices::ZEV294Service", inScene<devices::ZEV294Service>(), true},
        {"creatures::ZEV173AIService", inScene<creatures::ZEV173AIService>(), true},
        {"creatures::ZEV106AIService", inScene<creatures::ZEV106AIService>(), true},
        {"creatures::ZEV106RoomService", inScene<creatures::ZEV106RoomService>(), true},
        {"creatures::NPCService", inScene<creatures::NPCService>(), true},
        {"creatures::ZEV008Service", inScene<creatures::ZEV008Service>(), true},
        {"creatures::ZEV173SpawnerService", inScene<creatures::ZEV173SpawnerService>(), true},
        {"squad::NTFWayPointService", inScene<squad::NTFWayPointService>(), true},
        {"squad::SquadArrivalService", inScene<squad::SquadArrivalService>(), true},
        {"squad::NTFAnnouncmentService", inScene<squad::NTFAnnouncmentService>(), true},
        {"squad::NTFAI_improvedService", inScene<squad::NTFAI_improvedService>(), true},
        {"squad::ApacheService", inScene<squad::ApacheService>(), true},
        {"save::SaveLoadService", inScene<save::SaveLoadService>(), true},
        {"save::LoadedLevelHandOver", inScene<save::LoadedLevelHandOver>(), true},
        {"story::IntroGuardService", inScene<story::IntroGuardService>(), false},
        {"story::IntroDoorService", inScene<story::IntroDoorService>(), false},
        {"story::IntroGuard2Service", inScene<story::IntroGuard2Service>(), false},
        {"story::ZEV173EventService", inScene<story::ZEV173EventService>(), false},
        {"story::Room079Service", inScene<story::Room079Service>(), true},
        {"story::Room2nuclearService", inScene<story::Room2nuclearService>(), true},
        {"story::EXIT1Service", inScene<story::EXIT1Service>(), true},
        {"events::RoomEventService", inScene<events::RoomEventService>(), true},
        {"events::Room2serversService", inScene<events::Room2serversService>(), true},
        {"events::Room049Service", inScene<events::Room049Service>(), true},
        {"events::Room2slService", inScene<events::Room2slService>(), true},
        {"events::Room3storageService", inScene<events::Room3storageService>(), true},
        {"events::ZEV1499DimensionService", inScene<events::ZEV1499DimensionService>(), true},
        {"events::TttService", inScene<events::TttService>(), true},
        {"customrooms::LevelObjectService", inScene<customrooms::LevelObjectService>(), true},
        {"mapgen::RoomRecord", inScene<mapgen::RoomRecord>(), true},
        {"frontend::AchievementsService", inScene<frontend::AchievementsService>(), true},
        {"frontend::SettingsService", inScene<frontend::SettingsService>(), true},
        {"frontend::LoadingScreenService", inScene<frontend::LoadingScreenService>(), true},
        {"refiner::ZEV914Service", inScene<refiner::ZEV914Service>(), true},
        {"events::Room035Service", inScene<events::Room035Service>(), true},
    };
    // The count follows the table, so a new row needs no change here.
    const std::size_t count = std::size(providers);
    // The first look comes before the wait, to catch a provider that is gone by the time loading
    // ends.
    look(providers, count);
    game.waitForTap();
    // If loading never got as far as the wait, the later looks would report many missing
    // providers, so the test stops here with the real cause.
    ASSERT_TRUE(game.screen()->WaitForPlayer);
    look(providers, count);
    game.tap();
    // Gives providers that appear only once play has begun a second to do so.
    game.world.runFor(1.0);
    look(providers, count);
    // The loop variable has to be a reference: the list holds the addresses of the rows
    // themselves, and a copy would have an address that is never found. EXPECT lets the loop go
    // on, so one run names all the rows that disagree.
    for (const Provider& p : providers)
        EXPECT_EQ(std::find(seen.begin(), seen.end(), &p) != seen.end(), p.expected) << p.interface;
}

}  // namespace
