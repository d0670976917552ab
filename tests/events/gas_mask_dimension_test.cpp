// The crossing into the gas mask's dimension and back.
#include <gtest/gtest.h>

#include "creatures/zev106_ai.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "event_scene.hpp"
#include "events/zev1499_dimension.hpp"
#include "testkit/save/fake_save.hpp"
#include "world/room_templates.hpp"

namespace {

using eventtest::clip;
using engine::Quat;
using engine::Vec3;

// A player at home in one place, an arrival point far away and the crossing that links them. The
// closing frame lets the components start before a test calls Teleport, and the home pose set just
// before it is what Back must restore.
struct Dimension : eventtest::Scene {
    Dimension() {
        // The order counts: the first clip is heard on the way in, the second on the way back.
        sounds().ZEV1499 = {clip("1499Enter"), clip("1499Exit")};
        hub = &world.createObject("Rooms").addComponent<world::RoomTemplates>();
        save = &world.createObject("Save").addComponent<testkit::FakeSave>();
        settings = &world.createObject("Settings").addComponent<testkit::FakeSettings>();
        camera = &player->createChild("Camera").addComponent<engine::Camera>();
        fog = &player->createChild("Fog").addComponent<engine::GlobalFogEffect>();
        player->addComponent<testkit::FakePlayerFog>().globalFog = fog;
        engine::GameObject& anchor = world.createObject("ZEV1499Dimension");
        anchor.transform().setPosition({300, -400, 0});
        crossing = &anchor.addComponent<events::ZEV1499Dimension>();
        crossing->audio = &anchor.addComponent<engine::AudioSource>();
        crossing->point = &world.createObject("ArrivalPoint");
        crossing->point->transform().setPosition({300, -399, 0});
        crossing->NPCs = &world.createObject("NPCs");
        // Hidden to begin with, so that crossing in has to show them and crossing back has to hide
        // them again.
        crossing->NPCs->setActive(false);
        player->transform().setPosition({12, 1, -30});
        player->transform().setRotation(Quat::euler(0, 130, 0));
        world.runFrames(1);
    }
    Vec3 where() const { return player->transform().position(); }

    world::RoomTemplates* hub = nullptr;
    testkit::FakeSave* save = nullptr;
    testkit::FakeSettings* settings = nullptr;
    engine::Camera* camera = nullptr;
    engine::GlobalFogEffect* fog = nullptr;
    events::ZEV1499Dimension* crossing = nullptr;
};

TEST(GasMaskDimension, CrossingInTakesThePlayerThereAndCrossingBackRestoresPlaceAndFacing) {
    // Fog goes off in the dimension under either setting. Trying both shows that Back returns to
    // the player's setting instead of simply switching fog on.
    for (bool fogSetting : {true, false}) {
        SCOPED_TRACE(fogSetting);
        Dimension d;
        // Changed after the constructor's frame, so a value of the setting read at start-up would
        // be out of date by the time of the crossing.
        d.settings->fog = fogSetting;
        d.crossing->Teleport();
        d.world.runFrames(1);
        EXPECT_EQ(d.where(), (Vec3{300, -399, 0}));
        EXPECT_EQ(d.hub->roomName, "zev1499dimension");
        EXPECT_FALSE(d.save->canSave);
        EXPECT_TRUE(d.crossing->NPCs->activeSelf());
        EXPECT_FALSE(d.fog->enabled());
        EXPECT_EQ(d.camera->farClipPlane, 100);
        // Comparing the whole list also proves that crossing in causes exactly one blackout.
        EXPECT_EQ(d.blink->blackouts, std::vector<float>{0.2f});
        EXPECT_EQ(d.starts("1499Enter"), 1);

        d.save->canSave = true;  // a room trigger in the dimension allows it on entry
        // One frame is enough to undo the write above, so the crossing must keep saving off while
        // the player is there, not just once on entry.
        d.world.runFrames(1);
        EXPECT_FALSE(d.save->canSave) << "saving stays off while the player is there";
        d.player->transform().setPosition({320, -399, 15});  // wanders about
        d.player->transform().setRotation(Quat::euler(0, 10, 0));

        // The player now stands and faces elsewhere, so the checks below pass only if the pose
        // kept at Teleport, (12, 1, -30) turned by 130 degrees, is put back.
        d.crossing->Back();
        d.world.runFrames(1);
        EXPECT_EQ(d.where(), (Vec3{12, 1, -30}));
        EXPECT_EQ(d.player->transform().rotation(), Quat::euler(0, 130, 0));
        EXPECT_TRUE(d.save->canSave);
        EXPECT_FALSE(d.crossing->NPCs->activeSelf());
        EXPECT_EQ(d.fog->enabled(), fogSetting);
        EXPECT_EQ(d.camera->farClipPlane, 20);
        EXPECT_EQ(d.hub->roomName, "zev1499dimension") << "the next room trigger sets it";
        EXPECT_EQ(d.starts("1499Exit"), 1);
    }
}

TEST(GasMaskDimension, TheOldCreatureComingForThePlayerIsParkedAboveTheDimension) {
    // Either flag alone is enough to have the creature parked; with neither set it must stay where
    // it was.
    struct Case {
        bool hunting, countingDown;
        bool parked;
    };
    for (const Case& k : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(k.hunting);
        SCOPED_TRACE(k.countingDown);
        Dimension d;
        auto& creature = d.world.createObject("106").addComponent<creatures::ZEV106AI>();
        creature.aud = &creature.gameObject().addComponent<engine::AudioSource>();
        // This frame runs before the fields are set, so that nothing done at start-up can
        // overwrite them.
        d.world.runFrames(1);
        creature.transform().setPosition({5, 0, 5});
        creature.gotoplayer = k.hunting;
        creature.timing = k.countingDown;
        // Set in all three cases: parking clears it, while a creature left alone keeps it.
        creature.played = true;
        d.crossing->Teleport();
        // No frame runs after Teleport, so the flags, the mark and the position must all have
        // changed within the call itself.
        EXPECT_FALSE(creature.gotoplayer);
        EXPECT_FALSE(creature.timing);
        EXPECT_EQ(creature.played, !k.parked);
        // The anchor stands at y -400, so a parked creature ends 100 units above it, at y -300.
        EXPECT_EQ(creature.transform().position(), k.parked ? (Vec3{300, -300, 0}) : (Vec3{5, 0, 5}));
    }
}

}  // namespace
