/*
 * Checks how content reaches its owner and how a following scene is brought in. BuiltinContent
 * collects clips, textures, materials and templates first and then hands them to a LoadFiles owner
 * and a ResourcesManager through configure(), after which the lookups must find them. A LoadFiles
 * marked original starts the room loading scene by itself after two seconds, while an unmarked one
 * does not. ScenePreloader runs as a routine on an object in the scene and keeps the load in
 * pendingLoad until activation is allowed.
 */
#include <gtest/gtest.h>

#include "content/lookup/builtin_content.hpp"
#include "testkit/content/content_fixtures.hpp"
#include "content/lookup/resources_manager.hpp"
#include "content/screens/scene_preloader.hpp"
#include "content/lookup/sound_slots.hpp"
#include "engine/platform/log.hpp"

using namespace content;

namespace {

TEST(BuiltinContentSet, EverySlotHoldsItsBuiltInClipAndEveryLookupFindsItsTexture) {
    BuiltinContent builtIn;
    for (const SoundSlot& slot : soundSlots()) {
        // The clip is named after its slot, so one that lands in the wrong slot shows by name.
        // Slots with a list take a second clip, which "#2" finds below.
        ASSERT_TRUE(builtIn.addClip(slot.name, fixtures::clip(std::string(slot.name) + "#1")));
        if (slot.list) builtIn.addClip(slot.name, fixtures::clip(std::string(slot.name) + "#2"));
    }
    {
        engine::LogCapture log;
        engine::QuietStderr quiet;
        EXPECT_FALSE(builtIn.addClip("NoSuchSlot", fixtures::clip("x")));
        EXPECT_TRUE(log.contains("unknown sound slot 'NoSuchSlot'"));
    }
    auto metal = fixtures::texture("metal.jpg");
    auto dirty = fixtures::texture("dirtymetal.jpg");
    // This name contains "metal.jpg" and goes in first, so a lookup by part alone would return it
    // in place of the exact match.
    builtIn.addTexture(dirty);
    builtIn.addTexture(metal);
    auto wall = std::make_shared<engine::Material>(), floor = std::make_shared<engine::Material>();
    builtIn.addMaterial("metal.jpg", wall);
    builtIn.addMaterial("metal.jpg", floor);
    auto key = engine::makeTemplate("key1", [](engine::GameObject&) {});
    builtIn.addTemplate(key);

    engine::World world;
    auto& owner = world.createObject("OriginalGame").addComponent<LoadFiles>();
    owner.original = true;
    auto& catalogue = world.createObject("Templates").addComponent<ResourcesManager>();
    builtIn.configure(owner);
    builtIn.configure(catalogue);

    const GameModSounds& sounds = owner.SelectedMod.sounds;
    for (const SoundSlot& slot : soundSlots()) {
        SCOPED_TRACE(std::string(slot.name));
        // A slot points either to a single clip or to a list in GameModSounds; the member pointer
        // picks the field.
        if (slot.single) {
            ASSERT_TRUE(sounds.*slot.single);
            EXPECT_EQ((sounds.*slot.single)->name, std::string(slot.name) + "#1");
        } else {
            ASSERT_EQ((sounds.*slot.list).size(), 2u);
            EXPECT_EQ(LoadFiles::GetClip(sounds.*slot.list, "#2"), (sounds.*slot.list)[1]);
        }
    }
    EXPECT_EQ(owner.GetTex("metal.jpg"), metal);
    EXPECT_EQ(owner.GetSprite("dirty")->texture, dirty);
    // Both materials were added for one texture name, so they share one entry, in the order they
    // came.
    ASSERT_EQ(owner.materials.size(), 1u);
    EXPECT_EQ(owner.materials[0].textureName, "metal.jpg");
    EXPECT_EQ(owner.materials[0].materials, (std::vector<engine::MaterialPtr>{wall, floor}));
    // Added as "key1" and found as "KEY1": this lookup ignores case, unlike the ones for clips and
    // textures.
    EXPECT_EQ(catalogue.GetObject("KEY1"), key);
}

TEST(BuiltinContentSet, StartsTheRoomLoadingSceneAfterTwoSecondsAndLivesOn) {
    engine::World world;
    world.registerScene("OriginalGame", [](engine::World& w) {
        w.createObject("Content").addComponent<LoadFiles>().original = true;
        w.createObject("Menu");
    });
    world.registerScene("RoomsLoad", [](engine::World& w) { w.createObject("RoomLoader"); });
    world.loadSceneNow("OriginalGame");
    // 1.9 and then 2.1 seconds stand on either side of the two-second delay.
    world.runFor(1.9);
    EXPECT_EQ(world.sceneName(), "OriginalGame");
    world.runFor(0.2);
    EXPECT_EQ(world.sceneName(), "RoomsLoad");
    EXPECT_TRUE(world.findObjectOfType<LoadFiles>());
    EXPECT_FALSE(world.find("Menu"));
    EXPECT_TRUE(world.find("RoomLoader"));
}

TEST(ModContentSet, AwaitsItsModAndStartsNoRoomLoading) {
    engine::World world;
    // Registered, so that a wrong start would really switch scenes and show in sceneName().
    world.registerScene("RoomsLoad", [](engine::World&) {});
    world.createObject("Content").addComponent<LoadFiles>();
    world.runFor(3.0);
    EXPECT_EQ(world.sceneName(), "");
}

// Starts a routine on its own object, as the splash does with its pre-loader.
struct RoutineHost : engine::Component {};

class Preloader : public ::testing::Test {
protected:
    Preloader() {
        world.registerScene("Splash", [](engine::World& w) { w.createObject("Splash").addComponent<RoutineHost>(); });
        world.registerScene("MainMenu", [](engine::World& w) { w.createObject("Menu"); });
        world.loadSceneNow("Splash");
    }
    // Looked up on each call and dereferenced unchecked, so it needs the splash scene to be the
    // current one.
    RoutineHost& host() { return *world.findObjectOfType<RoutineHost>(); }
    engine::World world;
    ScenePreloader preloader{world};
};

TEST_F(Preloader, HoldsTheLoadWithoutSwitchingWhateverTheFlag) {
    EXPECT_FALSE(preloader.pendingLoad);
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        host().startRoutine(preloader.PreloadScene("MainMenu", flag));
        ASSERT_TRUE(preloader.pendingLoad);
        EXPECT_EQ(preloader.pendingLoad->sceneName(), "MainMenu");
        EXPECT_TRUE(preloader.pendingLoad->ready());
        // Ready but held: the load waits for allowActivation(), whatever the flag was.
        EXPECT_FALSE(preloader.pendingLoad->activationAllowed());
        world.runFrames(3);
        EXPECT_EQ(world.sceneName(), "Splash");
    }
    // A new call replaces the load still pending; the one allowed below is the second.
    auto first = preloader.pendingLoad;
    host().startRoutine(preloader.PreloadScene("MainMenu", false));
    EXPECT_NE(preloader.pendingLoad, first);

    preloader.pendingLoad->allowActivation();
    world.runFrames(1);
    EXPECT_EQ(world.sceneName(), "MainMenu");
    EXPECT_TRUE(world.find("Menu"));
}

TEST_F(Preloader, UnknownSceneIsRefusedWithALogLine) {
    engine::LogCapture log;
    engine::QuietStderr quiet;
    host().startRoutine(preloader.PreloadScene("NoSuchScene", false));
    EXPECT_FALSE(preloader.pendingLoad);
    EXPECT_TRUE(log.contains("Cannot pre-load scene 'NoSuchScene'"));
    world.runFrames(2);
    EXPECT_EQ(world.sceneName(), "Splash");
}

}  // namespace
