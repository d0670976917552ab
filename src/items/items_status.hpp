#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/image_effects.hpp"
#include "items/api/items_status.hpp"

namespace items {

// What the player wears, beside the inventory: the head item (gas masks, night
// vision in three colours, the masks into the other dimension, the glasses),
// the radio, the vest, the ring and the locket. It gives each head item its
// look and effect, shows documents and monitor pictures in its viewer, and
// runs the locket's healing and its price.
class ItemsStatus : public engine::Component, public ItemsStatusService {
public:
    int s1 = 0;  // head slot: 0 nothing, 1..11 the head item
    int s2 = 0;  // radio slot: 0 none, 1 working, 2 broken
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> radio;         // the radio panel
    engine::Handle<engine::GameObject> radio_broken;  // the broken radio's panel
    engine::Handle<engine::GameObject> overlay;       // the head item's picture over the whole screen
    engine::SpritePtr gasmask, nvg, zev178;
    engine::ColorCurve defaultCurve;
    int old_s1 = 0;  // the head value applied last (7 or 8: the player is in the other dimension)
    bool wearing714 = false;
    bool using427 = false;
    int wearingVest = 1;  // the divisor of every blow: 1 none, 2 a vest, 3 a fine vest
    float timer427 = 0;   // seconds of open locket
    engine::Handle<engine::GameObject> documentObject;  // the viewer
    std::vector<engine::SpritePtr> documents;
    engine::Handle<engine::AudioSource> zev427sourceEffect;
    engine::Handle<engine::AudioSource> zev427sourceTransform;
    engine::SpritePtr decal427;
    engine::Handle<engine::GameObject> nvsuper;
    std::vector<engine::SpritePtr> monitors;
    engine::Handle<engine::GameObject> input;       // the viewer's own controls, with Backspace
    engine::Handle<engine::GameObject> saveButton;  // offered at monitors
    engine::Handle<engine::GameObject> monitor;     // the monitor the player is looking at

    static constexpr int kRingStamina = 2;
    static constexpr float kTransformFrom = 360;
    static constexpr float kLocketSeconds = 0.5f;
    static constexpr float kMonitorReach = 3;
    static constexpr float kNightVisionBrightness = 3.5f;
    static constexpr float kNightVisionSaturation = 5;
    static constexpr const char* kLocketDeath =
        "Requesting support from MTF Nu-7. We need more firepower to take this thing down.";

    bool getUsing427() const override { return using427; }
    float getTimer427() const override { return timer427; }
    int getWearingVest() const override { return wearingVest; }
    int getS1() const override { return s1; }
    engine::GameObject* getMonitor() const override { return monitor.get(); }
    bool getWearing714() const override { return wearing714; }
    // The ring gives way: it is no longer worn, nor is its stamina limit.
    void takeOff714() override;

    // Toggles the worn item of a kind: 1 the head, 2 the radio.
    void ChangeItem(int kind, int value);
    // Applies the head slot.
    void EquipItem();
    // Puts the head item on as a loaded game had it: the slot, then EquipItem.
    void wearHeadItem(int value);
    // Applies the radio slot.
    void EquipItem2();
    // Shows the document picture of that name.
    void OpenDocument(std::string_view name);
    // Shows a monitor picture and offers the save.
    void ShowScreen(std::string_view name);
    void LocketTick();

    // The 63 document pictures of the active content set, in their fixed order.
    static std::vector<engine::SpritePtr> documentPictures(const engine::World& world);

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

private:
    bool showPicture(const std::vector<engine::SpritePtr>& pictures, std::string_view name);
    void backFromDimension();
    void blackScreen();
    void closeInventory();
    void takeOff(engine::ColorCurvesEffect* curves);
    void putOnMask();
    void putOnNightVision(engine::ColorCurvesEffect* curves);
    void putOnDimensionMask();
    void putOnGlasses();
    void showOverlay(const engine::SpritePtr& picture);
    void showInvisibleCreature(bool shown);
    void showGlassesEntities(bool shown);
    void setInfinityStamina(bool on);
    void setBrightness(engine::ColorCurvesEffect* curves, float factor);
    void healingTick();
    void transformationTick();
};

// The name a picture is asked for by: its file name without ".jpg" or ".png".
std::string pictureKey(std::string_view pictureName);

}  // namespace items
