// What the player wears: head items with their looks and effects, the radio's
// panels, the document viewer and monitor screens, and the locket.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/image_effects.hpp"
#include "engine/ui/rect_transform.hpp"
#include "items/apparitions/zev178.hpp"
#include "frontend/play/gm.hpp"
#include "items/document_names.hpp"
#include "testkit/items/inventory_scene.hpp"

namespace {

using itemstest::InventoryScene;

// The default size is chosen for the document test: at two thirds, 384 becomes exactly 256.
engine::SpritePtr picture(std::string_view name, float w = 384, float h = 512) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::string(name);
    s->width = w;
    s->height = h;
    return s;
}

// Adds to the inventory scene what the head items act on: the camera with its colour and
// brightness effects, the settings with a base brightness, the other dimension, the invisible
// creature and the entity seen through the glasses. The pointers refer to objects of the scene's
// world and last as long as it does. Tests change s1 and call EquipItem, directly or through
// wear(), and then read the effects back here.
struct Worn : InventoryScene {
    engine::ColorCurvesEffect* curves = nullptr;
    engine::BrightnessEffect* brightness = nullptr;
    testkit::FakeDimension* dimension = nullptr;
    engine::SkinnedMeshRenderer* invisibleBody = nullptr;
    engine::GameObject* entity = nullptr;

    Worn() {
        auto& eye = player.object->createChild("MainCamera");
        eye.setTag("MainCamera");
        eye.addComponent<engine::Camera>();
        curves = &eye.addComponent<engine::ColorCurvesEffect>();
        brightness = &eye.addComponent<engine::BrightnessEffect>();
        // A value other than 1, so that going back to the player's setting can be told from going
        // back to a plain default.
        world.createObject("Settings").addComponent<testkit::FakeSettings>().brightnessValue = 1.2f;
        dimension = &world.createObject("ZEV1499Dimension").addComponent<testkit::FakeDimension>();
        auto& creature = world.createObject("966");
        creature.addComponent<testkit::FakeInvisibleCreature>();
        invisibleBody = &creature.createChild("Body").addComponent<engine::SkinnedMeshRenderer>();
        // Both the renderer and, further down, the whole creature are off, so night vision has to
        // find it among inactive objects too.
        invisibleBody->setEnabled(false);
        creature.setActive(false);  // switched off ones count too
        entity = &world.createObject("178");
        entity->addComponent<items::ZEV178>();
        entity->setActive(false);
        status->gasmask = picture("GasmaskOverlay.png");
        status->nvg = picture("NightVisionOverlay.png");
    }
    // Through the meter's way: what was worn comes off, then the new value goes on.
    void wear(int value) {
        // Two calls to EquipItem for one change: the first takes off what was worn, the second
        // puts on the new value. Tests that count blackouts have to reckon with two for each
        // wear().
        status->s1 = 0;
        status->EquipItem();
        status->s1 = value;
        status->EquipItem();
    }
    engine::SpritePtr overlayPicture() const { return status->overlay->getComponent<engine::ui::Image>()->sprite; }
};

TEST(WornItems, TakingTheHeadItemOffUndoesEverythingItDid) {
    Worn w;
    w.wear(6);
    EXPECT_TRUE(w.status->nvsuper->activeSelf());
    EXPECT_TRUE(w.invisibleBody->enabled());
    // The boost multiplies the brightness from the settings and does not replace it: 1.2 times
    // 3.5. Taking the item off must therefore give 1.2 again and not 1.
    EXPECT_EQ(w.brightness->intensity, 1.2f * 3.5f);
    EXPECT_EQ(w.curves->saturation, 5);
    EXPECT_EQ(w.curves->blue.evaluate(1), 1);
    EXPECT_EQ(w.curves->green.evaluate(1), 0);
    EXPECT_EQ(w.overlayPicture(), w.status->nvg);
    w.wear(0);
    EXPECT_EQ(w.status->s1, 0);
    EXPECT_FALSE(w.status->overlay->activeSelf());
    EXPECT_FALSE(w.status->nvsuper->activeSelf());
    EXPECT_FALSE(w.invisibleBody->enabled());
    EXPECT_EQ(w.brightness->intensity, 1.2f);
    EXPECT_EQ(w.curves->saturation, 1);
    // Checked in the middle of the curve, because 0.5 giving 0.5 shows that the straight line is
    // back and not just its end.
    EXPECT_EQ(w.curves->green.evaluate(0.5f), 0.5f);
    EXPECT_FALSE(w.player.stamina->infinityStamina);
}

TEST(WornItems, EachNightVisionKeepsOneColourChannel) {
    // The tuples hold the worn value and the expected red, green and blue at full input. Each
    // value keeps one channel and flattens the other two to zero.
    for (auto [value, red, green, blue] : {std::tuple{4, 0, 1, 0}, std::tuple{5, 1, 0, 0}, std::tuple{6, 0, 0, 1}}) {
        SCOPED_TRACE(value);
        Worn w;
        const auto revision = w.curves->revision();
        w.wear(value);
        EXPECT_EQ(w.curves->red.evaluate(1), red);
        EXPECT_EQ(w.curves->green.evaluate(1), green);
        EXPECT_EQ(w.curves->blue.evaluate(1), blue);
        // Changing the curves is not all: the revision has to rise with them, as the mark that
        // they are different now.
        EXPECT_GT(w.curves->revision(), revision);
    }
}

TEST(WornItems, FromNightVisionToAMaskTheNightVisionIsUndoneBetween) {
    Worn w;
    w.wear(6);
    w.wear(2);
    // What night vision switched on must be gone although another item follows at once, otherwise
    // the mask would show through its colours.
    EXPECT_FALSE(w.status->nvsuper->activeSelf());
    EXPECT_EQ(w.curves->saturation, 1);
    EXPECT_EQ(w.overlayPicture(), w.status->gasmask);
    EXPECT_TRUE(w.player.stamina->infinityStamina);
    EXPECT_EQ(w.status->old_s1, 2);
    // Each change of the head item blacks the screen for a moment, the take-off included.
    EXPECT_EQ(w.blink->blackouts, (std::vector<float>{0.2f, 0.2f, 0.2f, 0.2f}));
}

TEST(WornItems, TheMasksOfTheOtherDimensionTakeThePlayerThereAndBack) {
    Worn w;
    w.wear(7);
    EXPECT_EQ(w.dimension->calls, (std::vector<std::string>{"Teleport"}));
    EXPECT_EQ(w.achievements->granted, (std::vector<std::string>{"1499"}));
    // This is what sets 7 apart from 8: both lead to the other dimension, but only 8 gives endless
    // stamina, as the second scene shows.
    EXPECT_FALSE(w.player.stamina->infinityStamina);
    w.wear(0);
    EXPECT_EQ(w.dimension->calls, (std::vector<std::string>{"Teleport", "Back"}));
    EXPECT_EQ(w.status->old_s1, 0);
    // Put straight on over the mask, the glasses bring the player back first.
    Worn g;
    // s1 is set directly here and not through wear(), so there is no take-off between the mask and
    // the glasses. EquipItem has to undo the mask by itself when it meets the new value.
    g.status->s1 = 8;
    g.status->EquipItem();
    EXPECT_TRUE(g.player.stamina->infinityStamina);
    g.status->s1 = 11;
    g.status->EquipItem();
    EXPECT_EQ(g.dimension->calls, (std::vector<std::string>{"Teleport", "Back"}));
    EXPECT_EQ(g.status->old_s1, 11);
    EXPECT_TRUE(g.entity->activeSelf());
    g.wear(0);
    EXPECT_FALSE(g.entity->activeSelf());
}

TEST(WornItems, PuttingSomethingOnClosesThePanelAndTheDocument) {
    Worn w;
    w.openPanel();
    w.status->documentObject->setActive(true);
    w.status->ChangeItem(1, 1);
    EXPECT_FALSE(w.inventory->show);
    EXPECT_FALSE(w.status->documentObject->activeSelf());
    // Closing the panel gives back the time it had stopped, so the game does not stay frozen
    // behind the worn item.
    EXPECT_EQ(w.world.time().timeScale, 1);
    // A value beyond the head items only closes the document.
    w.status->documentObject->setActive(true);
    w.status->s1 = 12;
    w.status->EquipItem();
    EXPECT_FALSE(w.status->documentObject->activeSelf());
    // The overlay of the item put on before is still there: a value out of range does not count as
    // taking it off.
    EXPECT_TRUE(w.status->overlay->activeSelf());
}

TEST(WornItems, ClosingAfterAWornItemNeverUndoesAnotherPause) {
    Worn w;
    // The panel is closed at this point, so the stopped time belongs to someone else and has to
    // stay at 0.
    w.world.setTimeScale(0);  // a pause the inventory did not make
    w.status->ChangeItem(1, 1);
    EXPECT_EQ(w.world.time().timeScale, 0);
}

TEST(WornItems, TheRadioSwitchesItsPanels) {
    Worn w;
    w.status->ChangeItem(2, 1);
    EXPECT_TRUE(w.status->radio->activeSelf());
    EXPECT_FALSE(w.status->radio_broken->activeSelf());
    w.status->ChangeItem(2, 1);
    EXPECT_EQ(w.status->s2, 0);
    EXPECT_FALSE(w.status->radio->activeSelf());
    w.status->ChangeItem(2, 1);
    // From the working radio straight to the broken one: s2 goes from 1 to 2 without passing 0,
    // and the two panels change over so that only one is shown.
    w.status->ChangeItem(2, 2);
    EXPECT_FALSE(w.status->radio->activeSelf());
    EXPECT_TRUE(w.status->radio_broken->activeSelf());
    w.status->ChangeItem(3, 1);
    // Choosing something of another kind leaves the radio's value alone.
    EXPECT_EQ(w.status->s2, 2);
}

TEST(Documents, EachOfTheDocumentsOpensByItsNameAtTwoThirdsOfItsSize) {
    Worn w;
    w.status->documents.clear();
    for (std::string_view name : items::kDocumentPictures) w.status->documents.push_back(picture(name));
    // Put in front of most of the pictures, so the search has to step over an empty place to reach
    // them instead of stopping or reading through it.
    w.status->documents.insert(w.status->documents.begin() + 3, nullptr);  // a picture a mod lacks
    for (std::string_view name : items::kDocumentPictures) {
        const std::string key(name.substr(0, name.rfind('.')));  // the item is named without the extension
        SCOPED_TRACE(key);
        // Closed before each name, so that a document left open by the last round cannot pass for
        // this one.
        w.status->documentObject->setActive(false);
        w.status->OpenDocument(key);
        ASSERT_TRUE(w.status->documentObject->activeSelf());
        EXPECT_EQ(w.status->documentObject->getComponent<engine::ui::Image>()->sprite->name, name);
        // Both sides are divided by 1.5: 384 gives 256, and 512 gives about 341.3, so the
        // proportions are kept.
        EXPECT_EQ(w.status->documentObject->getComponent<engine::ui::RectTransform>()->size(), (engine::Vec2{256, 512 / 1.5f}));
    }
    w.status->documentObject->setActive(false);
    w.status->OpenDocument("docNONE");
    EXPECT_FALSE(w.status->documentObject->activeSelf());
}

TEST(Documents, AScreenOffersTheSaveOnlyInTheNormalDifficultyAndAnUnknownOneLeavesTheControls) {
    for (bool normal : {true, false}) {
        SCOPED_TRACE(normal);
        Worn w;
        w.world.createObject("GM").addComponent<frontend::GM>().normal = normal;
        w.status->monitors = {picture("372.jpg")};
        w.status->ShowScreen("372");
        EXPECT_TRUE(w.status->documentObject->activeSelf());
        EXPECT_TRUE(w.status->input->activeSelf());
        // The two sets of controls change places: while the document is up only its own input is
        // active, and the hub's comes back when it closes.
        EXPECT_FALSE(w.hub->input->activeSelf());
        EXPECT_EQ(w.status->saveButton->activeSelf(), normal);
        if (normal) {
            auto* label = w.status->saveButton->getComponentInChildren<engine::ui::Text>();
            EXPECT_EQ(label->text, "Save");
            EXPECT_EQ(label->color, engine::Color::white());
        }
        // Backspace closes it and gives the controls back.
        w.press(engine::KeyCode::Backspace);
        EXPECT_FALSE(w.status->documentObject->activeSelf());
        EXPECT_FALSE(w.status->saveButton->activeSelf());
        EXPECT_TRUE(w.hub->input->activeSelf());
    }
    Worn unknown;
    // There is no picture of that name, so the controls must not be swapped. With nothing open to
    // close, the player would be left without them.
    unknown.status->ShowScreen("nothing");
    EXPECT_TRUE(unknown.hub->input->activeSelf());
    EXPECT_FALSE(unknown.status->input->activeSelf());
}

TEST(Documents, TheViewOnAMonitorLetsGoBeyondThreeUnits) {
    Worn w;
    auto& monitor = w.world.createObject("Monitor");
    w.status->monitor = &monitor;
    w.look->toLook = &monitor;
    // Exactly 3 units still holds the view, and 3.01 lets it go. Both the monitor and the look
    // target are cleared, so the view is not held by the other one.
    w.player.object->transform().setPosition({3, 0, 0});
    w.world.runFrames(2);
    EXPECT_TRUE(w.status->monitor);
    w.player.object->transform().setPosition({3.01f, 0, 0});
    w.world.runFrames(1);
    EXPECT_FALSE(w.status->monitor);
    EXPECT_FALSE(w.look->toLook);
}

// Opens the locket before the first frame, so that its tick runs from the start of the scene. The
// tests can then count half seconds from zero, with a margin of a few hundredths behind each tick.
struct Locket : Worn {
    Locket() {
        status->using427 = true;
        world.runFrames(1);  // the tick and the sources are set going at the start
    }
};

TEST(Locket, WhileOpenItHealsCuresAndSpeaksOnceAtEachStage) {
    Locket l;
    l.player.health->Injuries = 1;
    l.player.health->Bloodloss = 10;
    // The last value is smaller than what one tick takes away, so it shows that the cure stops at
    // 0 and does not go below: 1 becomes 0.97, while 0.01 becomes 0.
    l.hub->ZEV1025state = {1, 0, 0, 0, 0, 0.01f};
    auto& room = l.world.createObject("008");
    auto& infection = room.addComponent<testkit::FakeInfectionRoom>();
    infection.infection = 0.1f;
    // The infection has to fall although its room is switched off, so the locket must find it
    // among inactive objects as well.
    room.setActive(false);  // culled: the player is far from it
    l.runUntil(0.52);
    // One tick has passed. It adds 0.5 to the timer and takes 0.015 from the injuries and 0.03
    // from the blood loss and the infection.
    EXPECT_EQ(l.status->timer427, 0.5f);
    EXPECT_NEAR(l.player.health->Injuries, 0.985f, 1e-6f);
    EXPECT_NEAR(l.player.health->Bloodloss, 9.97f, 1e-5f);
    EXPECT_NEAR(l.hub->ZEV1025state[0], 0.97f, 1e-6f);
    EXPECT_EQ(l.hub->ZEV1025state[5], 0);
    EXPECT_NEAR(infection.infection, 0.07f, 1e-6f);
    EXPECT_TRUE(l.status->zev427sourceEffect->isPlaying());
    l.runUntil(60.52);
    // Sixty seconds more are 120 ticks of 0.5, which brings 0.5 to 60.5. The remaining 1 is added
    // on top as the stage is reached, and it carries the timer past the stage.
    EXPECT_EQ(l.status->timer427, 61.5f);
    EXPECT_EQ(l.shown(), "You feel refreshed and energetic.");
}

TEST(Locket, ClosedItStopsAndKeepsItsTimeUntilItsLastStageWhichGoesOnRegardless) {
    Locket l;
    l.status->timer427 = 200;
    l.status->using427 = false;
    l.runUntil(2);
    EXPECT_EQ(l.status->timer427, 200);
    EXPECT_FALSE(l.status->zev427sourceEffect->isPlaying());
    EXPECT_FALSE(l.status->zev427sourceTransform->isPlaying());
    // Half a second below the last stage the closed locket still stands still. From 360 on the
    // timer runs even though using427 is false.
    l.status->timer427 = 359.5f;
    l.runUntil(4);
    EXPECT_EQ(l.status->timer427, 359.5f);
    l.status->timer427 = 360;
    l.runUntil(4.04);  // one tick
    // The tick adds its 0.5 and the stage adds 1, so 360 becomes 361.5 in a single step.
    EXPECT_EQ(l.status->timer427, 361.5f);
    EXPECT_EQ(l.shown(), "Your muscles are swelling. You feel more powerful than ever.");
    EXPECT_TRUE(l.status->zev427sourceTransform->isPlaying());
    // From 361.5 the timer needs 117 ticks, or 58.5 seconds, to reach 420. That falls at about
    // 62.5, so by 64 the end has come.
    l.runUntil(64);
    EXPECT_FALSE(l.player.health->drops.empty());
    EXPECT_EQ(l.player.health->drops.front(), l.status->decal427);
    ASSERT_FALSE(l.player.health->hits.empty());
    EXPECT_EQ(l.player.health->hits.front().second, items::ItemsStatus::kLocketDeath);
    EXPECT_GE(l.status->timer427, 420);
    // A dead player is not killed again.
    l.player.health->Bloodloss = 100;
    const auto deaths = l.player.health->hits.size();
    l.runUntil(70);
    EXPECT_EQ(l.player.health->hits.size(), deaths);
}

}  // namespace
