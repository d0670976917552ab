// A game saved while the player stands in a far room of each zone, with the facility going on
// around them, loads back to the state it was saved in.
#include <gtest/gtest.h>

#include <sstream>

#include "content/lookup/resources_manager.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/door_script.hpp"
#include "engine/core/providers.hpp"
#include "items/inventory.hpp"
#include "player/health.hpp"
#include "player/stamina.hpp"
#include "saved_game.hpp"
#include "squad/api/squad_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"

namespace savetest {
namespace {

constexpr float kAboveFloor = 1.5f;

// The first placed room whose tag begins with the prefix: a plain corridor of the zone.
engine::GameObject* plainRoom(engine::World& w, const std::string& prefix) {
    for (customrooms::LevelObjectService* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true)) {
        engine::GameObject& o = engine::componentOf(identity)->gameObject();
        if (identity->getRoom() && o.tag().rfind(prefix, 0) == 0 && !o.destroyPending()) return &o;
    }
    return nullptr;
}

std::size_t placedRooms(engine::World& w) {
    std::size_t n = 0;
    for (customrooms::LevelObjectService* identity : w.findObjectsOfType<customrooms::LevelObjectService>(true))
        if (identity->getRoom() && !engine::componentOf(identity)->gameObject().destroyPending()) ++n;
    return n;
}

// As the console's teleport sends a player: above the room's floor, the culling woken at once.
void standIn(SavedGame& game, engine::GameObject& room) {
    engine::GameObject* player = game.game.player();
    player->transform().setPosition(room.transform().position() + engine::Vec3{0, kAboveFloor, 0});
    player->getComponent<world::Enable_Disable>()->Check();
    game.game.world.runFor(2);  // down onto the floor
}

devices::DoorScript* nearestDoor(engine::World& w, engine::Vec3 at) {
    devices::DoorScript* best = nullptr;
    for (devices::DoorScript* door : w.findObjectsOfType<devices::DoorScript>()) {
        if (!best || engine::distance(door->transform().position(), at) < engine::distance(best->transform().position(), at))
            best = door;
    }
    return best;
}

// Lines of the two records that differ, after the id of the object they belong to.
std::vector<std::string> differences(const std::string& saved, const std::string& loaded) {
    std::istringstream a(saved), b(loaded);
    std::vector<std::string> out;
    std::string x, y, object;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return out;
        if (!moreA) x.clear();
        if (!moreB) y.clear();
        if (x.find(" id = ") != std::string::npos) object = x;
        if (x != y) out.push_back(object + ": " + x + "  ->  " + y);
    }
}

struct Zone {
    std::string name;
    std::string rooms;  // the tag its plain corridors begin with
    int playerZone;
};

TEST(SavedZones, AGameSavedInARoomOfEachZoneLoadsBackToTheSameState) {
    const std::vector<Zone> zones{
        {"light", "room2_lcz", 0},
        {"heavy", "room2_hcz", 1},
        {"entrance", "room2_ez", 2},
    };
    for (const Zone& zone : zones) {
        SCOPED_TRACE(zone.name);
        DataFolderSandbox data("zone-" + zone.name);
        std::string saved;
        engine::Vec3 stoodAt, doorAt;
        std::size_t rooms = 0;
        {
            SavedGame first;
            ASSERT_TRUE(first.play("42"));
            engine::World& w = first.game.world;
            engine::GameObject* room = plainRoom(w, zone.rooms);
            ASSERT_TRUE(room);
            engine::findProvider<squad::SquadArrivalService>(w)->Arrive(*first.game.player());
            standIn(first, *room);
            stoodAt = first.game.player()->transform().position();
            ASSERT_LT(stoodAt.y, room->transform().position().y + kAboveFloor) << "not on the floor";
            ASSERT_GT(stoodAt.y, room->transform().position().y) << "through the floor";
            ASSERT_EQ(w.findObjectOfType<world::RoomTemplates>()->PlayerZone, zone.playerZone);

            auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
            engine::GameObject& card = w.instantiate(catalogue->GetObject("key3"), stoodAt, engine::Quat::identity());
            w.findObjectOfType<items::Inventory>()->AddItem(card);
            devices::DoorScript* door = nearestDoor(w, stoodAt);
            ASSERT_TRUE(door);
            door->UseDoor(true);
            auto* health = w.findObjectOfType<player::Health>();
            health->Bloodloss = 41;
            health->Injuries = 1.5f;
            w.findObjectOfType<player::Stamina>()->ChangeMaxStamina(12);
            w.runFor(1);
            ASSERT_TRUE(door->IsOpened());
            doorAt = door->transform().position();
            ASSERT_TRUE(first.save()->Save()) << first.save()->failure();
            saved = first.recordText();
            rooms = placedRooms(w);
            stoodAt = first.game.player()->transform().position();
        }
        SavedGame next;
        ASSERT_TRUE(next.play("777"));
        next.save()->Load();
        for (int i = 0; i < 400 && next.save()->isRoutineRunning("RebuildLevel"); ++i)
            next.game.world.step(engine::World::kHeadlessStep);
        next.game.world.runFrames(2);  // the re-created objects have started
        EXPECT_EQ(differences(saved, next.recordText()), std::vector<std::string>{});
        EXPECT_EQ(placedRooms(next.game.world), rooms) << "the rooms culled far from the player are saved too";
        ASSERT_TRUE(next.finishLoad());
        next.game.world.runFor(2);
        EXPECT_LT(engine::distance(next.game.player()->transform().position(), stoodAt), 0.05f)
            << "stands where saved, on the far room's floor";
        // A record holds no doors: the door spawner places the far room's doors anew.
        devices::DoorScript* placed = nearestDoor(next.game.world, doorAt);
        ASSERT_TRUE(placed);
        EXPECT_LT(engine::distance(placed->transform().position(), doorAt), 0.01f);
    }
}

}  // namespace
}  // namespace savetest
