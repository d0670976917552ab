/*
 * Checks how a placed level object gets its identity, how it is written to a save record and how
 * it scatters decals. The cases build their own template through one helper, place copies in a
 * fresh world and then read the component back. Naming can be checked straight after
 * instantiation. Room ids and decals come from a ten-second delay, so those cases advance the
 * world to just before and just after that mark.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "customrooms/level_object.hpp"
#include "customrooms/room_decals.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderers.hpp"
#include "world/triggers/ambience_room.hpp"

namespace {

using customrooms::LevelObject;

// Flags and ranges are captured by value, because the builder lambda is kept in the template and
// may run after this call has returned. With the defaults a copy spawns no decals.
engine::TemplatePtr levelTemplate(std::string name, bool room, bool decals = false, int maxX = 0, int maxZ = 0) {
    return engine::makeTemplate(std::move(name), [=](engine::GameObject& root) {
        auto& identity = root.addComponent<LevelObject>();
        identity.room = room;
        identity.spawnSprites = decals;
        identity.maxSpawnX = maxX;
        identity.maxSpawnZ = maxZ;
    });
}

// Both template names end as "room2": a "(Clone)" suffix is dropped whether or not the template
// name already had one. ObjectID must equal the name, since room ids and save records build on it.
TEST(LevelObject, ACopyTakesItsTemplatesNameBackAsItsObjectId) {
    engine::World world;
    for (const char* name : {"room2", "room2(Clone)"}) {
        engine::GameObject& copy = world.instantiate(levelTemplate(name, false), {}, engine::Quat::identity());
        EXPECT_EQ(copy.name(), "room2");
        EXPECT_EQ(copy.getComponent<LevelObject>()->ObjectID, "room2");
    }
}

// Coordinates are rounded to whole numbers, halves going to the even neighbour, then joined
// without separators. For (61.5, 0, 102.5) that gives 62, 0 and 102, so "620102". In the last case
// -0.5 rounds to zero and must print as "0", not "-0".
TEST(LevelObject, RoomIdsJoinTheNameAndTheHalfEvenRoundedPosition) {
    struct Case {
        engine::Vec3 at;
        const char* id;
    } cases[] = {{{20.5f, 0, -41}, "room2_200-41"}, {{61.5f, 0, 102.5f}, "room2_620102"}, {{41, 0, 20.5f}, "room2_41020"},
                 {{-20.5f, -0.5f, 0.4f}, "room2_-2000"}};
    for (const Case& c : cases) EXPECT_EQ(customrooms::roomIdOf("room2", c.at), c.id);
}

// Four objects share the wait: a fresh room, a room whose id is already set, an item that is no
// room, and a room destroyed while its wait is pending. Only the fresh room may change.
TEST(LevelObject, APlacedRoomTakesItsIdTenSecondsAfterItsStartUnlessOneWasRestored) {
    engine::World world;
    auto templ = levelTemplate("room2", true);
    engine::GameObject& fresh = world.instantiate(templ, {20.5f, 0, -41}, engine::Quat::identity());
    engine::GameObject& restored = world.instantiate(templ, {0, 0, 0}, engine::Quat::identity());
    restored.getComponent<LevelObject>()->RoomID = "room2_from_save";
    engine::GameObject& item = world.instantiate(levelTemplate("cup", false), {}, engine::Quat::identity());
    item.getComponent<LevelObject>()->RoomID = "water";
    engine::GameObject& gone = world.instantiate(templ, {1, 0, 0}, engine::Quat::identity());
    world.runFor(1);
    // Destroyed one second in, so running past the ten-second mark also shows that the pending id
    // assignment copes with its object being gone.
    world.destroy(gone);
    // Brings the clock to 9.9 seconds, where the id must still be empty. The next 0.2 seconds
    // cross the mark.
    world.runFor(8.9);
    EXPECT_EQ(fresh.getComponent<LevelObject>()->RoomID, "");
    world.runFor(0.2);
    EXPECT_EQ(fresh.getComponent<LevelObject>()->RoomID, "room2_200-41");
    EXPECT_EQ(restored.getComponent<LevelObject>()->RoomID, "room2_from_save");
    EXPECT_EQ(item.getComponent<LevelObject>()->RoomID, "water");
}

TEST(LevelObject, TheSaveRecordCarriesTheIdentityTheEventAndTheWorldPose) {
    engine::World world;
    engine::GameObject& root = world.createObject("holder");
    // The parent is offset so that local and world positions differ. A record of local coordinates
    // would give 9 and 2 instead of the expected 10 and 5.
    root.transform().setPosition({1, 2, 3});
    engine::GameObject& room = world.instantiate(levelTemplate("room2", true), {10, 0, 5}, engine::Quat::euler(0, 90, 0), &root.transform());
    auto& identity = *room.getComponent<LevelObject>();
    identity.RoomID = "kept";
    identity.EventState = 4;
    engine::GameObject& event = room.createChild("Event");
    identity.Event = &event;
    event.setActive(false);
    // The entered flag sits on a child, so GetSaveObject has to search below the room to fill
    // roomEntered.
    room.createChild("Trigger").addComponent<world::AmbienceRoom>().entered = true;
    world.step(engine::World::kHeadlessStep);

    save::SaveableLevelObject record = identity.GetSaveObject();
    EXPECT_EQ(record.id, "room2");
    EXPECT_EQ(record.RoomID, "kept");
    EXPECT_EQ(record.EventState, 4);
    EXPECT_FALSE(record.EventActivated);
    EXPECT_TRUE(record.roomEntered);
    EXPECT_FLOAT_EQ(record.posX, 10);
    EXPECT_FLOAT_EQ(record.posZ, 5);
    // A 90 degree turn about y is the quaternion with y = sin 45° and w = cos 45°, both the square
    // root of one half.
    EXPECT_NEAR(record.rotY, std::sqrt(0.5f), 1e-5);
    EXPECT_NEAR(record.rotW, std::sqrt(0.5f), 1e-5);

    // The event's own flag counts, not its parents'.
    identity.ActivateEvent();
    room.setActive(false);
    EXPECT_TRUE(identity.GetSaveObject().EventActivated);
}

TEST(LevelObject, DecalsComeOnceTenSecondsOnLyingOnTheFloorAroundTheObject) {
    engine::World world;
    auto& decals = world.provide<customrooms::RoomDecals>();
    decals.roomSprite = customrooms::decalTemplate();
    for (const char* name : {"decal2", "stain"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        decals.roomSprites.push_back(sprite);
    }
    auto templ = levelTemplate("room2", false, true, 3, 0);
    // Forty copies at one spot give enough random draws for the offset check below to see the
    // whole range. Each copy leaves one or two decals, hence 40 to 80 in total.
    for (int i = 0; i < 40; ++i) world.instantiate(templ, {100, 2, 50}, engine::Quat::identity());
    world.runFor(9.9);
    EXPECT_TRUE(world.findGameObjectsWithTag("RoomSprite").empty());
    world.runFor(0.2);
    const std::vector<engine::GameObject*> placed = world.findGameObjectsWithTag("RoomSprite");
    EXPECT_GE(placed.size(), 40u);
    EXPECT_LE(placed.size(), 80u);
    std::set<int> offsets;
    for (engine::GameObject* decal : placed) {
        const engine::Vec3 at = decal->transform().position();
        // Offsets are whole steps from x = 100, so the cast to int loses nothing.
        offsets.insert(static_cast<int>(at.x - 100));
        EXPECT_FLOAT_EQ(at.y, 2.05f);
        EXPECT_FLOAT_EQ(at.z, 50);
        EXPECT_FALSE(decal->transform().parent());
        const auto* picture = decal->getComponentInChildren<engine::SpriteRenderer>();
        ASSERT_TRUE(picture && picture->sprite);
        const float size = decal->transform().localScale().x;
        if (picture->sprite->name == "decal2") {
            EXPECT_GE(size, 0.6f);
            EXPECT_LE(size, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(size, 0.3f);
        }
        EXPECT_FLOAT_EQ(decal->transform().localScale().y, size);
    }
    // With maxSpawnX at 3 the range is -3 to 2: the lower end is included and the upper end is
    // not. A maxSpawnZ of 0 leaves z unmoved.
    EXPECT_EQ(offsets, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    // Another twenty seconds add nothing, so the spawn is a single delayed event and not a
    // repeating one.
    world.runFor(20);
    EXPECT_EQ(world.findGameObjectsWithTag("RoomSprite").size(), placed.size());
}

}  // namespace
