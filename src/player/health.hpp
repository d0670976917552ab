#pragma once
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "player/api/player_services.hpp"
#include "player/field_guard.hpp"

namespace engine {
class GameObject;
class World;
}
namespace items {
class ItemsStatusService;
}
namespace world {
class RoomTemplates;
}

namespace player {

// The player's condition, on the player object beside its sound source: blood
// loss and wounds, through which everything hurts the player; the bleeding,
// healing, blood drops, faint warning, blur and sway of the half-second tick;
// the death and the carrying into the pocket dimension.
class Health : public engine::Component, public HealthService {
public:
    static constexpr float kTickSeconds = 0.5f;
    static constexpr float kDeadAt = 100;  // blood loss from which the player is dead
    static constexpr float kFaintFrom = 60, kFaintTo = 62;
    static constexpr float kHealStep = 0.15f;
    static constexpr float kPocketWounds = 0.0025f;
    static constexpr float kBlurDivisor = 108.695f;
    static constexpr float kDeathBlur = 0.92f;
    static constexpr float kDeathScreenDelay = 4;
    // Blood loss and wounds never go past this, however hard the blows: it is
    // far beyond every kill and keeps the sums finite.
    static constexpr float kCeiling = 1e12f;
    static constexpr const char* kFaintText = "You are feeling faint from the amount of blood you have lost.";
    static constexpr const char* kPocketRoom = "room2pd";

    float Bloodloss = 0;
    float Injuries = 0;
    float HealTimer = 0;
    engine::Handle<world::RoomTemplates> rt;
    engine::AudioClipPtr pdEnter;
    bool noBlurChange = false;
    float blurAmount = 0;
    std::string deathMSG;
    bool godmode = false;
    std::vector<engine::SpritePtr> bloodDrops;
    engine::TemplatePtr bloodDropSpawn;
    engine::Handle<engine::GameObject> bloodDropTransform;  // the drop point
    std::vector<engine::AudioClipPtr> bloodDropsSound;
    bool noBloodDrop = false;

    float getBloodloss() const override { return Bloodloss; }
    void setBloodloss(float value) override { Bloodloss = value; }
    float getInjuries() const override { return Injuries; }
    void setDeathMSG(const std::string& text) override { deathMSG = text; }
    void setInjuries(float value) override { Injuries = value; }
    void setHealTimer(float seconds) override { HealTimer = seconds; }
    bool getGodmode() const override { return godmode; }
    void setGodmode(bool value) override { godmode = value; }
    void setNoBlurChange(bool value) override { noBlurChange = value; }

    // Damage that bleeds; kills pass very large amounts.
    void ChangeHealth(float amount, const std::string& deathText) override;
    // The same, leaving no blood on the floor.
    void ChangeHealthWithoutBlood(float amount, const std::string& deathText) override;
    void dropDecal(const engine::SpritePtr& sprite) override;
    // Keeps the death text and kills the player once blood loss has reached the limit.
    void CheckHealth(const std::string& deathText);
    // The old creature's catch: the view falls and goes black, and the player
    // wakes in the pocket dimension 10.5 s later.
    void TeleportToPD() override;
    void HealthTick();

    // Died in this life: from the death until blood loss is below the limit again.
    bool dead() const { return dead_; }

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

private:
    void hurt(float amount, const std::string& deathText, bool leavesBlood);
    void die();
    void deleteOwnSave();
    void bleed();
    void keepFinite();
    const items::ItemsStatusService* items();
    engine::Routine ShowDeathScreenLater();
    engine::Routine FallIntoPocketDimension();
    engine::Routine ArriveInPocketDimension();
    engine::Routine SettleInPocketDimension();

    bool dead_ = false;
    engine::Handle<items::ItemsStatusService> items_;
    FieldGuard guard_;
};

// The pocket dimension's room, found also while the culling has it switched off.
engine::GameObject* pocketRoom(const engine::World& w);

}  // namespace player
