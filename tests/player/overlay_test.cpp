// The play screen's player parts: the covers under everything, the two meters
// with their built-in pictures, and a mod's pictures in their place.
#include <gtest/gtest.h>

#include "content/lookup/load_files.hpp"
#include "engine/ui/graphic.hpp"
#include "player/blink.hpp"
#include "player/health.hpp"
#include "player/stamina.hpp"
#include "player_scene.hpp"

using playertest::PlayerScene;

namespace {

// 4 by 4 pixels of four bytes each make the 64 bytes, all opaque white. The tests compare only the
// name.
engine::TexturePtr picture(std::string name) {
    auto t = std::make_shared<engine::Texture>();
    t->name = std::move(name);
    t->width = t->height = 4;
    t->rgba.assign(64, 255);
    return t;
}

// The content owner with these pictures, as the built-in set or as a mod.
content::LoadFiles& contentOwner(engine::World& w, bool original, std::vector<std::string> pictures) {
    auto& files = w.createObject("LoadFiles").addComponent<content::LoadFiles>();
    // The pictures go into the same list either way, and the flag decides the names looked for:
    // "BlinkIcon.png" when original, "mod_BlinkIcon.png" under a mod. The blood drops have no such
    // prefix.
    files.original = original;
    for (std::string& name : pictures) files.SelectedMod.textures.push_back(picture(std::move(name)));
    return files;
}

}  // namespace

TEST(PlayOverlay, TheCoversLieUnderTheRestAndEachMeterHasAnIconAndTwentySegments) {
    engine::World w;
    auto& canvas = engine::ui::createCanvas(w, "PlayHud").gameObject();
    // The text is on the canvas before the overlay is added, so the covers have to be moved
    // beneath it to take places 0 and 1. That pushes the text to 2 and leaves the meters above it.
    engine::ui::createText(canvas, "PopupText", "", {0, 0}, {100, 20});
    // The content owner has to exist before addPlayOverlay, since the pictures are checked right
    // after that call with no frame run.
    contentOwner(w, true, {"BlinkIcon.png", "BlinkMeter.jpg", "sprinticon.png", "StaminaMeter.jpg"});
    const player::PlayOverlay overlay = player::addPlayOverlay(w);
    ASSERT_TRUE(overlay.blink && overlay.stamina);
    EXPECT_EQ(overlay.blink->blackScreen->transform().siblingIndex(), 0u);
    EXPECT_EQ(overlay.blink->whiteScreen->transform().siblingIndex(), 1u);
    EXPECT_FALSE(overlay.blink->whiteScreen->enabled());
    // Cast to the common base so that one loop can take both meters.
    for (auto* meter : {static_cast<engine::Component*>(overlay.blink), static_cast<engine::Component*>(overlay.stamina)})
        EXPECT_GT(meter->transform().siblingIndex(), 2u);
    ASSERT_EQ(overlay.blink->meters.size(), 20u);
    ASSERT_EQ(overlay.stamina->meters.size(), 20u);
    EXPECT_EQ(overlay.blink->meters[3]->sprite->name, "BlinkMeter.jpg");
    EXPECT_EQ(overlay.stamina->icon->sprite->name, "sprinticon.png");
    // Segment 0, the last to go, stands leftmost.
    EXPECT_LT(overlay.stamina->meters[0]->rectTransform()->screenRect().x, overlay.stamina->meters[19]->rectTransform()->screenRect().x);
    // A scene without the play screen gets no meters.
    engine::World bare;
    // With no canvas in the world the call returns an empty pointer, so a caller has to test blink
    // before using it.
    EXPECT_EQ(player::addPlayOverlay(bare).blink, nullptr);
}

TEST(PlayOverlay, UnderAModTheMetersAndDropsShowItsPicturesAndNoneWhereItHasNone) {
    PlayerScene s({0, 1, 0}, 0, [](engine::World& w) {
        // Order matters in this callback: the pictures first, then the overlay that looks them up,
        // and both before the player.
        contentOwner(w, false, {"mod_BlinkIcon.png", "mod_StaminaMeter.jpg", "blooddrop1.png"});
        playertest::addOverlay(w);
    });
    auto* blink = s.world.findObjectOfType<player::Blink>();
    auto* stamina = s.world.findObjectOfType<player::Stamina>();
    EXPECT_EQ(blink->icon->sprite->name, "mod_BlinkIcon.png");
    // A picture the mod lacks leaves the sprite null; the built-in one is not put in its place.
    // The segments are still there.
    EXPECT_EQ(blink->meters[0]->sprite, nullptr);
    EXPECT_EQ(stamina->meters[19]->sprite->name, "mod_StaminaMeter.jpg");
    EXPECT_EQ(stamina->icon->sprite, nullptr);
    const auto& drops = s.part<player::Health>().bloodDrops;
    // Only pictures that were found enter the list, with no null entries for the missing ones, so
    // its size is the number of drops to pick from.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->name, "blooddrop1.png");
}
