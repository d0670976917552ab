// The cursed composition's pull, its hold and its timeline to death.
#include <gtest/gtest.h>

#include "devices/door_script.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "event_scene.hpp"
#include "engine/ui/graphic.hpp"
#include "events/room012.hpp"
#include "testkit/items/fake_items.hpp"
#include "testkit/save/fake_save.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using engine::Vec3;

// Lays the scene out along the x axis, with the doorway at 0 and the composition at -5, so a
// distance can be read straight off the player's x. The fakes record what the script writes to
// them, such as speeds, zooms and the permission to save.
struct Composition : eventtest::Scene {
    Composition() : Scene("room012") {
        input = &world.addSystem<engine::Input>();
        // A speech's number is its index in the list. The horror clips do not follow this: Horror7
        // sits at index 1.
        for (int i = 0; i < 7; ++i) sounds().ZEV012.push_back(clip("Speech" + std::to_string(i)));
        sounds().HorrorSFX = {clip("Horror6"), clip("Horror7")};
        sounds().Music = {clip("012Golgotha", 60)};
        hub = &world.createObject("Rooms").addComponent<world::RoomTemplates>();
        popup = &world.createObject("Popup").addComponent<engine::ui::Text>();
        hub->showText = popup;
        save = &world.createObject("Save").addComponent<testkit::FakeSave>();
        items = &world.createObject("Items").addComponent<testkit::FakeItemsStatus>();
        bob = &player->addComponent<testkit::FakeAnimTest>();
        zoom = &player->addComponent<testkit::FakeZoom>();
        walker = &player->addComponent<testkit::FakeController>();
        body = &player->addComponent<engine::CharacterController>();
        playerBox = &player->addComponent<engine::BoxCollider>();
        door = &world.createObject("Door").addComponent<devices::DoorScript>();
        host = &room->createChild("room012");
        for (auto [name, at] : {std::pair{"Doorway", Vec3{0, 0, 0}}, {"Composition", Vec3{-5, 0, 0}}, {"DoorPoint", Vec3{0, 0, 0}}})
            host->createChild(name).transform().setPosition(at);
        host->createChild("Music").addComponent<engine::AudioSource>();
        // The volumes' entries come from the tests alone: the boxes stand out of the way.
        for (int i = 0; i < 2; ++i) {
            auto& box = host->addComponent<engine::BoxCollider>();
            box.setIsTrigger(true);
            box.setCenter({0, -100, 0});
        }
        // The fit comes after the named children and the two trigger boxes exist, and the frame
        // after it lets the script start before a test acts.
        events::room012::script().fit(*host, *room);
        script = host->getComponent<events::room012>();
        world.runFrames(1);
    }
    void at(Vec3 p) { player->transform().setPosition(p); }
    Vec3 where() const { return player->transform().position(); }
    void stepThroughTheDoor() {
        // One handler serves both volumes and gets the same collider each time, so the order of
        // calls decides the meaning: the first entry is the doorway, the next one the inside.
        // goInside() therefore has to follow stepThroughTheDoor().
        script->onTriggerEnter(*playerBox);
        world.runFrames(1);
    }
    void goInside() { script->onTriggerEnter(*playerBox); }
    void walk(bool on) { on ? input->pressKey(engine::KeyCode::W) : input->releaseKey(engine::KeyCode::W); }
    // Held at the composition, the timeline at its start.
    void hold() {
        // From x = -2 the composition is 3 units away, which takes 2.4 s at 1.25 units a second,
        // so 3 s are enough to be held. The assertion ends only this helper when it fails, not the
        // test that called it.
        at({-2, 0, 0});
        stepThroughTheDoor();
        goInside();
        world.runFor(3);
        ASSERT_TRUE(script->cantmove);
    }

    engine::Input* input = nullptr;
    world::RoomTemplates* hub = nullptr;
    engine::ui::Text* popup = nullptr;
    testkit::FakeSave* save = nullptr;
    testkit::FakeItemsStatus* items = nullptr;
    testkit::FakeAnimTest* bob = nullptr;
    testkit::FakeZoom* zoom = nullptr;
    testkit::FakeController* walker = nullptr;
    engine::CharacterController* body = nullptr;
    engine::BoxCollider* playerBox = nullptr;
    devices::DoorScript* door = nullptr;
    engine::GameObject* host = nullptr;
    events::room012* script = nullptr;
};

TEST(CursedComposition, SteppingInOpensTheDoorWithAStingAndStartsTheMusicAndThePull) {
    Composition c;
    c.at({8, 0, 0});
    c.stepThroughTheDoor();
    EXPECT_TRUE(c.door->opened);
    EXPECT_EQ(c.starts("Horror7"), 1);
    EXPECT_EQ(c.starts("012Golgotha"), 1);
    EXPECT_EQ(c.achievements->granted, std::vector<std::string>{"012"});
    // The two volumes work in turn: the doorway's goes off once it has been used and the inner one
    // comes on.
    EXPECT_FALSE(c.script->triggers[0]->enabled());
    EXPECT_TRUE(c.script->triggers[1]->enabled());
    c.world.runFor(1);
    // One second at 1.25 units a second brings the player from 8 to 6.75. The tolerance also
    // covers the frame already run inside stepThroughTheDoor().
    EXPECT_NEAR(c.where().x, 8 - 1.25f, 0.05f) << "standing still slides the player toward the doorway";
    EXPECT_TRUE(c.bob->fakeWalk);
}

TEST(CursedComposition, WalkingAwaySlowsThePlayerTheFartherTheyGetAndFreesThemAtTenUnits) {
    struct Case {
        float from;
        float walk, run;
        bool free;
    };
    // In the rows at 8 and 6 the speeds are 10.1 and 10.2 minus the distance: 10.1 - 8 = 2.1 for
    // walking and 10.2 - 8 = 2.2 for running. At 3 that rule would give 7.1, but fixed speeds of
    // 1.5 and 2 hold there. At 10 the player is free.
    for (const Case& k : {Case{8, 2.1f, 2.2f, false}, Case{6, 4.1f, 4.2f, false}, Case{3, 1.5f, 2, false}, Case{10, 3, 7, true}}) {
        SCOPED_TRACE(k.from);
        Composition c;
        c.at({k.from, 0, 0});
        c.stepThroughTheDoor();
        c.walk(true);
        // The frame inside stepThroughTheDoor() ran with no key down and may have slid the player.
        // These frames let the key register; the position is then set back so that the speeds are
        // worked out at the exact distance of the row.
        c.world.runFrames(2);
        c.at({k.from, 0, 0});  // the test's own walk: the pull writes speeds only
        c.world.runFrames(1);
        EXPECT_NEAR(c.walker->m_WalkSpeed, k.walk, 1e-4f);
        EXPECT_NEAR(c.walker->m_RunSpeed, k.run, 1e-4f);
        EXPECT_EQ(c.script->active, !k.free);
        EXPECT_EQ(c.script->triggers[0]->enabled(), k.free) << "a freed player can be drawn in again";
        EXPECT_FALSE(c.bob->fakeWalk);
    }
}

TEST(CursedComposition, InsideThePlayerIsDrawnToTheCompositionAndHeldWithSavingOff) {
    Composition c;
    c.at({-2, 0, 0});
    c.stepThroughTheDoor();
    c.goInside();
    c.world.runFor(1.5f);
    // 1.5 s at 1.25 a second make 1.875 units, so the player is near -3.875 and short of the
    // composition at -5. One second later the 3 units are covered and the hold begins.
    EXPECT_NEAR(c.where().x, -2 - 1.5f * 1.25f, 0.05f);
    EXPECT_FALSE(c.script->cantmove);
    c.world.runFor(1);
    EXPECT_TRUE(c.script->cantmove);
    EXPECT_EQ(c.zoom->fakeZooms, std::vector<float>{0.5f});
    EXPECT_FALSE(c.body->enabled());
    EXPECT_FALSE(c.bob->fakeWalk);
    EXPECT_FALSE(c.save->canSave);
    // Checks that the script withdraws the permission on each held frame. Setting it once at the
    // start of the hold would let another script's write stand.
    c.save->canSave = true;  // a room trigger allows it on its entry
    c.world.runFrames(1);
    EXPECT_FALSE(c.save->canSave) << "held, the player cannot save";
}

TEST(CursedComposition, TheTimelineWoundsTellsAndKillsAt85SecondsAndTheRingHoldsItOff) {
    Composition c;
    c.hold();
    EXPECT_EQ(c.starts("Speech0"), 1);
    // The seconds in this test include the 3 s spent in hold(): 3 + 11 = 14.
    c.world.runFor(11);  // 14 s held
    EXPECT_EQ(c.starts("Speech1"), 1);
    EXPECT_FLOAT_EQ(c.health->Injuries, 0.5f);
    EXPECT_EQ(c.popup->text, "You start pushing your nails into your wrist, drawing blood.");

    c.items->wearing714 = true;
    // The timer is read before the 30 s wait and compared after it, so those 30 s do not count
    // toward the times below.
    const float held = c.script->timer;
    c.world.runFor(30);
    EXPECT_FLOAT_EQ(c.script->timer, held) << "the ring freezes the timeline";
    c.items->wearing714 = false;

    c.world.runFor(18);  // 32 s
    // The earlier wound left 0.5, and the injury is lifted to 1.5 and not increased by 1.5, which
    // would give 2.
    EXPECT_FLOAT_EQ(c.health->Injuries, 1.5f) << "raised to at least 1.5";
    // 32 + 54 = 86 s, just past the death at 85 s.
    c.world.runFor(54);
    EXPECT_EQ(c.starts("Speech3"), 0);
    for (const char* s : {"Speech2", "Speech4", "Speech5", "Speech6"}) EXPECT_EQ(c.starts(s), 1) << s;
    // The later wounds add up on top of the 1.5, to 3.1 in all.
    EXPECT_NEAR(c.health->Injuries, 1.5f + 0.3f + 0.5f + 0.8f, 1e-4f);
    ASSERT_EQ(c.health->hits.size(), 1u);
    EXPECT_EQ(c.health->hits[0].first, 1e11f);
    EXPECT_EQ(c.health->hits[0].second, events::room012::kDeathText);
    EXPECT_TRUE(c.save->canSave);
    // Ten more seconds show that the lethal hit is not repeated once the timeline has ended.
    c.world.runFor(10);
    EXPECT_EQ(c.health->hits.size(), 1u);
}

TEST(CursedComposition, AHeadItemOfKindNineOrTenStopsThePull) {
    for (int kind : {9, 10}) {
        Composition c;
        // The item is worn before the player steps in. Without it, a second of standing still
        // would have moved the player from 8 to about 6.75, as in the first test.
        c.items->s1 = kind;
        c.at({8, 0, 0});
        c.stepThroughTheDoor();
        c.world.runFor(1);
        EXPECT_EQ(c.where().x, 8);
    }
}

}  // namespace
