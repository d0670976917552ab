/*
 * Applies what the player wears on the head and carries as a radio. A change sets the slot value
 * first, and an equip method then reads it and switches the screen overlay, colours, sounds,
 * creatures and stamina to match. The head value applied last is kept beside the new one, because
 * leaving the other dimension depends on what was worn before. Taking the head item off undoes the
 * effects of all head items at once, whichever was worn.
 */
#include "items/items_status.hpp"

#include "engine/core/fields.hpp"

#include "creatures/api/creature_services.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/graphic.hpp"
#include "events/api/event_services.hpp"
#include "frontend/api/frontend_services.hpp"
#include "items/apparitions/zev178.hpp"
#include "items/inventory.hpp"
#include "items/item_world.hpp"
#include "player/api/player_services.hpp"
#include "world/music/ambience.hpp"

namespace items {

namespace {

constexpr float kBlackScreen = 0.2f;
constexpr int kHighestHeadValue = 11;

// The brightness the player chose; without a settings screen, the picture as it is.
float chosenBrightness(engine::World& w) {
    auto* settings = engine::findProvider<frontend::SettingsService>(w);
    return settings ? settings->getBrightnessValue() : 1.0f;
}

// A straight line from 0 to the given top. A top of 0 gives a flat line that removes the colour
// channel altogether.
engine::ColorCurve rising(float top) { return engine::ColorCurve{{{0, 0}, {1, top}}}; }

}  // namespace

// Choosing the value already worn clears the slot: with 4 worn, 4 gives 0 and 5 gives 5. Kinds
// other than 1 and 2 are ignored.
void ItemsStatus::ChangeItem(int kind, int value) {
    if (kind == 1) {
        s1 = value == s1 ? 0 : value;
        EquipItem();
    } else if (kind == 2) {
        s2 = value == s2 ? 0 : value;
        EquipItem2();
    }
}

void ItemsStatus::takeOff714() {
    wearing714 = false;
    if (auto* stamina = engine::findProvider<player::StaminaService>(world())) stamina->ChangeMaxStamina(19);
}

// Zero switches both panels off; a value outside 0 to 2 leaves them as they are.
void ItemsStatus::EquipItem2() {
    if (s2 < 0 || s2 > 2) return;
    if (radio) radio->setActive(s2 == 1);
    if (radio_broken) radio_broken->setActive(s2 == 2);
}

// The viewer is hidden and the player handle refreshed before the range test, so they happen even
// for a value that is then ignored. The curves are null without a main camera or its effect, and
// the methods that take them allow for that. Values 1, 2, 3, 9 and 10 fall to the plain mask.
void ItemsStatus::EquipItem() {
    if (documentObject) documentObject->setActive(false);
    if (auto* inventory = gameObject().getComponent<Inventory>()) Player = inventory->Player;
    engine::Camera* camera = engine::Camera::main(world());
    auto* curves = camera ? camera->gameObject().getComponent<engine::ColorCurvesEffect>() : nullptr;
    if (s1 < 0 || s1 > kHighestHeadValue) return;
    switch (s1) {
        case 0: takeOff(curves); break;
        case 4:
        case 5:
        case 6: putOnNightVision(curves); break;
        case 7:
        case 8: putOnDimensionMask(); break;
        case 11: putOnGlasses(); break;
        default: putOnMask(); break;
    }
}

// Sets the slot directly, since ChangeItem would take the item off if the same value were already
// there.
void ItemsStatus::wearHeadItem(int value) {
    s1 = value;
    EquipItem();
}

void ItemsStatus::describeFields(engine::FieldTable& f) const {
    // Written through wearHeadItem, so that restoring the value also applies the item's look and
    // effects; the other entries are bound straight to their fields.
    f.add("s1", &ItemsStatus::getS1, &ItemsStatus::wearHeadItem);
    f.add("s2", &ItemsStatus::s2);
    f.add("old_s1", &ItemsStatus::old_s1);
    f.add("timer427", &ItemsStatus::timer427);
    f.add("using427", &ItemsStatus::using427);
    f.add("wearing714", &ItemsStatus::wearing714);
    f.add("wearingVest", &ItemsStatus::wearingVest);
}

// Reads the previous head value, so callers must run it before they overwrite old_s1; afterwards
// the way back would be missed.
void ItemsStatus::backFromDimension() {
    if (old_s1 != 7 && old_s1 != 8) return;
    if (auto* dimension = engine::findProvider<events::ZEV1499DimensionService>(world())) dimension->Back();
}

void ItemsStatus::blackScreen() {
    if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->EnableBlackScreenForTime(kBlackScreen);
}

void ItemsStatus::closeInventory() {
    auto* inventory = gameObject().getComponent<Inventory>();
    if (!inventory) return;
    inventory->show = false;
    inventory->ChangeState();
}

void ItemsStatus::showOverlay(const engine::SpritePtr& picture) {
    if (!overlay) return;
    overlay->setActive(true);
    if (auto* image = overlay->getComponent<engine::ui::Image>()) image->sprite = picture;
}

void ItemsStatus::setInfinityStamina(bool on) {
    if (auto* stamina = engine::findProvider<player::StaminaService>(world())) stamina->setInfinityStamina(on);
}

// Only the renderer is switched, so an unseen creature stays active. The service is an interface
// and has to be turned back into its component to reach the body.
void ItemsStatus::showInvisibleCreature(bool shown) {
    for (auto* creature : world().findObjectsOfType<creatures::ZEV966AIService>(true))
        if (auto* body = engine::componentOf(creature)->gameObject().getComponentInChildren<engine::SkinnedMeshRenderer>(true))
            body->setEnabled(shown);
}

// Here whole objects are switched off, so the search asks for inactive ones too; without that they
// could not be found again to be shown.
void ItemsStatus::showGlassesEntities(bool shown) {
    for (ZEV178* entity : world().findObjectsOfType<ZEV178>(true)) entity->gameObject().setActive(shown);
}

// Computed from the player's setting each time and not from the current intensity, so repeated
// changes don't add up: a setting of 1 gives 3.5 with night vision and 1 again without. The curves
// must not be null.
void ItemsStatus::setBrightness(engine::ColorCurvesEffect* curves, float factor) {
    if (auto* brightness = curves->gameObject().getComponent<engine::BrightnessEffect>())
        brightness->intensity = chosenBrightness(world()) * factor;
}

void ItemsStatus::takeOff(engine::ColorCurvesEffect* curves) {
    if (nvsuper) nvsuper->setActive(false);
    backFromDimension();
    blackScreen();
    old_s1 = 0;
    if (overlay) overlay->setActive(false);
    if (auto* ambience = world().findObjectOfType<world::Ambience>()) ambience->ZEV178Stop();
    setInfinityStamina(false);
    closeInventory();
    showInvisibleCreature(false);
    showGlassesEntities(false);
    // The colour reset comes last because it alone needs the camera's effect; everything above is
    // undone without it.
    if (!curves) return;
    setBrightness(curves, 1);
    curves->saturation = 1;
    curves->red = curves->green = curves->blue = defaultCurve;
    curves->updateParameters();
}

void ItemsStatus::putOnMask() {
    backFromDimension();
    blackScreen();
    old_s1 = s1;
    showOverlay(gasmask);
    if (s1 == 2) setInfinityStamina(true);
    closeInventory();
}

void ItemsStatus::putOnNightVision(engine::ColorCurvesEffect* curves) {
    backFromDimension();
    blackScreen();
    old_s1 = s1;
    showOverlay(nvg);
    showInvisibleCreature(true);
    if (curves) {
        setBrightness(curves, kNightVisionBrightness);
        curves->saturation = kNightVisionSaturation;
    }
    if (s1 == 6 && nvsuper) nvsuper->setActive(true);
    if (curves) {
        // One channel rises and the other two are flat at zero, which tints the picture: 4 is
        // green, 5 red and 6 blue.
        curves->red = rising(s1 == 5 ? 1.0f : 0.0f);
        curves->green = rising(s1 == 4 ? 1.0f : 0.0f);
        curves->blue = rising(s1 == 6 ? 1.0f : 0.0f);
    }
    closeInventory();
    // The curves are handed over once all three channels are set.
    if (curves) curves->updateParameters();
}

void ItemsStatus::putOnDimensionMask() {
    // Remembering 7 or 8 here is what makes the next head change lead the player back.
    old_s1 = s1;
    showOverlay(gasmask);
    grantAchievement(world(), "1499");
    if (auto* dimension = engine::findProvider<events::ZEV1499DimensionService>(world())) dimension->Teleport();
    if (s1 == 8) setInfinityStamina(true);
    closeInventory();
}

// The ambience and the entities started here run until takeOff stops and hides them.
void ItemsStatus::putOnGlasses() {
    backFromDimension();
    old_s1 = 11;
    blackScreen();
    showOverlay(zev178);
    if (auto* ambience = world().findObjectOfType<world::Ambience>()) ambience->ZEV178Start();
    closeInventory();
    showGlassesEntities(true);
}

}  // namespace items
