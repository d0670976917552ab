// The level-start spawner: who stands where, what is handed the new player,
// what a missing marker leaves out, and the facility without a player.
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/lookup/resources_manager.hpp"
#include "creature_scene.hpp"
#include "creatures/zev106_room_button.hpp"
#include "creatures/zev173_spawner.hpp"
#include "devices/testhand.hpp"
#include "frontend/menu/main_menu_preferences.hpp"
#include "player/first_person_controller.hpp"
#include "testkit/player/stand_in_player.hpp"
#include "world/room_templates.hpp"

namespace creaturetest {
namespace {

using creatures::ZEV173Spawner;

// Makes a bare object that carries nothing but a tag, enough to find a figure by tag and check its
// place without its behaviour. The lambda keeps the pointer and not a copy of the text, so the tag
// must outlive the template, as the literals passed here do.
engine::TemplatePtr taggedTemplate(const char* name, const char* tag) {
    return engine::makeTemplate(name, [tag](engine::GameObject& root) { root.setTag(tag); });
}

// A world with a catalogue of templates and a spawner, but no markers. Each test adds the markers
// it wants and then calls Spawn itself, so what is missing at that moment is the test's choice.
struct NewGame {
    engine::World world;
    ZEV173Spawner* spawner = nullptr;

    explicit NewGame(bool withSquad = true) {
        auto& catalogue = world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
        // Filled before the spawner is created and before the first frame runs. The squad's
        // template is not in this list; it is set on the spawner directly.
        catalogue.Objects = {statueTemplate(), oldTemplate(), playertest::standInPlayer(), taggedTemplate("066", "zev066")};
        spawner = &world.createObject("ZEV173Spawner").addComponent<ZEV173Spawner>();
        if (withSquad) spawner->MTFs = taggedTemplate("MTFs", "squad");
        world.runFrames(1);
    }
    engine::GameObject& marker(const char* name, const char* tag, Vec3 at, float yaw = 0) {
        auto& o = world.createObject(name);
        // Some markers go by their name alone and pass null, which leaves the object's tag
        // untouched.
        if (tag) o.setTag(tag);
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0, yaw, 0});
        return o;
    }
    // The yaws are deliberately not zero: a figure that ends up unturned has ignored its marker's
    // 45, and one standing at 30 or 90 has taken it over.
    void allMarkers() {
        marker("PlayerSpawn", "playerspawn", {1, 1, 1}, 90);
        marker("StatueSpawn", "zev173spawn", {5, 0, 5}, 45);
        marker("OldSpawn", "zev106spawn", {-5, 0, 5}, 45);
        marker("ZEV066Spawn", nullptr, {5, 0, -5}, 45);
        marker("MTF_START", nullptr, {-5, 0, -5}, 30);
    }
    engine::GameObject* tagged(const char* tag) const { return world.findWithTag(tag); }
};

// Compares rotations instead of Euler angles, where one rotation can be written with different
// numbers.
bool unturned(const engine::GameObject& o) { return engine::angleBetween(o.transform().rotation(), engine::Quat::identity()) < 1e-3f; }

// The two buttons must exist before Spawn is called, since that call hands them the new player,
// and gives the hand the statue as well.
TEST(Spawner, PlacesEachFigureAtItsMarkerAndHandsThePlayerOutOnce) {
    NewGame g;
    g.allMarkers();
    auto& button = g.world.createObject("FemurButton").addComponent<creatures::ZEV106RoomButton>();
    auto& hand = g.world.createObject("DoorButton").addComponent<devices::testhand>();
    g.spawner->Spawn();

    engine::GameObject* player = g.tagged("Player");
    ASSERT_TRUE(player);
    EXPECT_LT(engine::distance(player->transform().position(), {1, 1, 1}), 1e-4f);
    EXPECT_NEAR(player->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_FALSE(player->getComponent<engine::CharacterController>()->enabled()) << "held until the tap";
    EXPECT_FALSE(player->getComponent<player::FirstPersonController>()->enabled());

    engine::GameObject* statue = g.tagged("zev173");
    ASSERT_TRUE(statue);
    EXPECT_LT(engine::distance(statue->transform().position(), {5, 0, 5}), 1e-4f);
    EXPECT_TRUE(unturned(*statue));
    engine::GameObject* old = g.tagged("zev106");
    ASSERT_TRUE(old);
    EXPECT_TRUE(unturned(*old));
    // The very same object is expected, not just another one with the player's tag.
    EXPECT_EQ(old->getComponent<creatures::ZEV106AI>()->Player.get(), player);
    ASSERT_TRUE(g.tagged("zev066"));
    EXPECT_TRUE(unturned(*g.tagged("zev066")));
    engine::GameObject* squad = g.tagged("squad");
    ASSERT_TRUE(squad);
    EXPECT_NEAR(squad->transform().eulerAngles().y, 30, 0.01f) << "the squad alone takes its marker's turn";

    EXPECT_EQ(button.Player.get(), player);
    EXPECT_EQ(hand.Player.get(), player);
    EXPECT_EQ(hand.zev173.get(), statue);
    // The spawner is marked for destruction during the call, and the mark can be read at once,
    // without running a frame.
    EXPECT_TRUE(g.spawner->destroyPending()) << "it can never spawn twice";
}

// A figure needs both its marker and its template. The statue and zev066 have a template but no
// marker; zev106 and the squad have a marker but no template. The player, with both, is still
// placed.
TEST(Spawner, AMissingMarkerOrTemplateLeavesItsFigureOut) {
    NewGame g(false);
    g.marker("PlayerSpawn", "playerspawn", {1, 1, 1});
    g.marker("MTF_START", nullptr, {-5, 0, -5});
    // Cleared after the first frame has run and just before Spawn, so the marker added next finds
    // nothing to place.
    g.spawner->zev106 = nullptr;
    g.marker("OldSpawn", "zev106spawn", {-5, 0, 5});
    g.spawner->Spawn();
    EXPECT_TRUE(g.tagged("Player"));
    EXPECT_FALSE(g.tagged("zev173"));
    EXPECT_FALSE(g.tagged("zev106"));
    EXPECT_FALSE(g.tagged("zev066"));
    EXPECT_FALSE(g.tagged("squad"));
}

// The statue's marker and template are both there, so its absence shows that the failure comes
// before any figure is placed.
TEST(Spawner, WithoutAPlayerMarkerTheLoadFailsAndNothingIsPlaced) {
    NewGame g;
    g.marker("StatueSpawn", "zev173spawn", {5, 0, 5});
    EXPECT_THROW(g.spawner->Spawn(), std::runtime_error);
    EXPECT_FALSE(g.tagged("zev173"));
    EXPECT_FALSE(g.tagged("Player"));
}

// The ordinary player marker is present too, at 1, 1, 1, so the position tells which of the two
// was used.
TEST(Spawner, TheOpeningPutsThePlayerHiddenAtItsOwnMarkerAndTheStatueWithTheFacility) {
    NewGame g;
    g.allMarkers();
    auto& record = g.world.createObject("MainMenu").addComponent<frontend::MainMenuPreferences>();
    record.intro = true;
    engine::GameObject& facility = g.world.createObject("Generator");
    // This reference to the facility must be set before Spawn, as the statue is to be placed under
    // that object.
    g.world.createObject("Templates").addComponent<world::RoomTemplates>().Generator = &facility;
    g.spawner->introSpawnPoint = &g.marker("IntroSpawn", nullptr, {-2, 1, -2});
    g.spawner->Spawn();
    // Taken from the spawner's own field, since this player is inactive, instead of being looked
    // up by tag.
    engine::GameObject* player = g.spawner->playerSpawned.get();
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_LT(engine::distance(player->transform().position(), {-2, 1, -2}), 1e-4f);

    // The opening hides the facility while it plays: the statue goes and comes back with it, on its marker.
    engine::GameObject* statue = g.tagged("zev173");
    ASSERT_TRUE(statue);
    facility.setActive(false);
    // Five seconds in hiding must not move the statue: after the return it is expected exactly on
    // its marker and still unturned.
    g.world.runFor(5.0);
    EXPECT_FALSE(statue->activeInHierarchy());
    facility.setActive(true);
    // Switching the facility alone brings the statue back, which shows that it hangs below the
    // facility in the hierarchy.
    EXPECT_TRUE(statue->activeInHierarchy());
    EXPECT_LT(engine::distance(statue->transform().position(), {5, 0, 5}), 1e-4f);
    EXPECT_TRUE(unturned(*statue));
}

}  // namespace
}  // namespace creaturetest
