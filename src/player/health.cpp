/*
 * Keeps the player's blood loss and wounds, and turns them into bleeding, blur and sway. Blows
 * enter through hurt, which adds to both values and checks for death at once. HealthTick repeats
 * every half second and handles the slow changes: healing first, then pocket dimension wounds,
 * bleeding, the faint warning and the visible effects. It ends with its own death check, because
 * bleeding and the plain setters raise blood loss without one.
 */
#include "player/health.hpp"

#include "engine/core/fields.hpp"

#include <algorithm>
#include <cmath>

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/render/renderers.hpp"
#include "items/api/items_status.hpp"
#include "player/anim_test.hpp"
#include "player/motion_blur.hpp"
#include "world/room_templates.hpp"

namespace player {

void Health::describeMethods(engine::MethodTable& m) const { m.add("HealthTick", &Health::HealthTick); }

void Health::start() {
    engine::World& w = world();
    if (auto* files = w.findObjectOfType<content::LoadFiles>()) {
        pdEnter = files->SelectedMod.sounds.PocketDimensionEnterSFX;
        bloodDropsSound = files->SelectedMod.sounds.DripSFX;
        if (!files->original)
            for (const char* name : {"blooddrop1", "blooddrop2"})
                if (engine::SpritePtr sprite = files->GetSprite(name)) bloodDrops.push_back(std::move(sprite));
    }
    rt = w.findObjectOfType<world::RoomTemplates>();
    // The repeat is asked for by name, so this string must stay the same as the one registered in
    // describeMethods.
    invokeRepeating("HealthTick", kTickSeconds, kTickSeconds);
}

void Health::ChangeHealth(float amount, const std::string& deathText) { hurt(amount, deathText, true); }

void Health::ChangeHealthWithoutBlood(float amount, const std::string& deathText) { hurt(amount, deathText, false); }

void Health::hurt(float amount, const std::string& deathText, bool leavesBlood) {
    if (godmode) return;
    if (!std::isfinite(amount)) {
        engine::logWarning("A blow of " + engine::text::formatFloat(amount) + " to the player was refused");
        return;
    }
    keepFinite();  // a blow on a value of no number would read as a death
    // This outlasts the blow: until the next one, bleed leaves no drops and the tick gives no
    // faint warning.
    noBloodDrop = !leavesBlood;
    // Every vest divides the blow; a divisor below 1 (no real item has one) counts as no armour.
    const items::ItemsStatusService* worn = items();
    // A blow of 30 through a vest value of 3 counts as 10, which adds 10 to blood loss and 1 to
    // wounds.
    const float effective = amount / (worn ? static_cast<float>(std::max(1, worn->getWearingVest())) : 1.0f);
    Bloodloss = std::min(Bloodloss + effective, kCeiling);
    Injuries = std::min(Injuries + effective / 10, kCeiling);
    CheckHealth(deathText);
}

// The picture and the sound are independent: without a template or a drop point the drip is still
// heard, and without clips the drop still appears.
void Health::dropDecal(const engine::SpritePtr& sprite) {
    engine::World& w = world();
    if (bloodDropSpawn && bloodDropTransform) {
        engine::Transform& at = bloodDropTransform->transform();
        engine::GameObject& drop = w.instantiate(bloodDropSpawn, at.position(), at.rotation());
        drop.setActive(true);
        if (auto* r = drop.getComponentInChildren<engine::SpriteRenderer>(true)) r->sprite = sprite;
    }
    if (bloodDropsSound.empty()) return;
    const auto& clip = bloodDropsSound[static_cast<std::size_t>(w.random().range(0, static_cast<int>(bloodDropsSound.size())))];
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

const items::ItemsStatusService* Health::items() {
    // A lookup walks the whole scene: the state found is kept.
    if (!items_) items_ = engine::findProvider<items::ItemsStatusService>(world());
    return items_.get();
}

void Health::keepFinite() {
    Bloodloss = guard_.within(*this, "Bloodloss", Bloodloss, -kCeiling, kCeiling, 0);
    Injuries = guard_.within(*this, "Injuries", Injuries, -kCeiling, kCeiling, 0);
    HealTimer = guard_.within(*this, "HealTimer", HealTimer, -kCeiling, kCeiling, 0);
}

void Health::bleed() {
    engine::World& w = world();
    // Open wounds with no blood loss yet start it at 1. After that each tick adds a tenth of the
    // wounds, so wounds of 2 cost 0.2 a tick, or 0.4 a second.
    if (Bloodloss == 0) Bloodloss = 1;
    const items::ItemsStatusService* worn = items();
    const bool locket = worn && (worn->getUsing427() || worn->getTimer427() >= 360);
    if (!locket) Bloodloss = std::min(Bloodloss + Injuries * 0.1f, kCeiling);
    if (noBloodDrop || Bloodloss <= 0) return;
    // The range shrinks as wounds grow, so drops come more often: wounds of 1 draw from 0 to 90,
    // about one tick in nine, and wounds of 5 from 0 to 50, one in five. From 9 upwards
    // practically every tick passes.
    if (w.random().range(0.0f, 100 - 10 * Injuries) >= 10) return;
    // A scene without drop pictures leaves no drop rather than failing the tick.
    if (bloodDrops.empty()) return;
    dropDecal(bloodDrops[static_cast<std::size_t>(w.random().range(0, static_cast<int>(bloodDrops.size())))]);
}

void Health::HealthTick() {
    keepFinite();
    if (HealTimer > 0) {
        // The step equals kTickSeconds, so HealTimer counts seconds: a value of 10 lasts 20 ticks
        // and closes up to 3 wounds.
        HealTimer -= 0.5f;
        // Healing raises blood loss a little; it must never be what carries a
        // living player over the limit.
        const float healed = std::min(kDeadAt, Bloodloss + kHealStep);
        // At 99.9 the step would give 100.05, which is cut to 100 and refused, so blood loss stays
        // at 99.9. A player already past the limit is brought down to exactly 100 and remains
        // dead.
        if (Bloodloss >= kDeadAt || healed < kDeadAt) Bloodloss = healed;
        Injuries = std::max(0.0f, Injuries - kHealStep);
    }
    if (rt && rt->roomName == kPocketRoom) Injuries += kPocketWounds;
    if (Injuries >= 1) bleed();
    // Jumping to the end of the band shows the warning once: at 61 the text appears and the value
    // becomes 62, which no longer matches. Blood loss that leaps over the band in one blow gives
    // no warning.
    if (Bloodloss >= kFaintFrom && Bloodloss < kFaintTo && !noBloodDrop) {
        if (rt) rt->ShowText(kFaintText);
        Bloodloss = kFaintTo;
    }
    auto* blur = gameObject().getComponentInChildren<MotionBlur>();
    if (!(blur && blur->inPD) && !noBlurChange) {
        // Blood loss of 50 with wounds of 2 gives 0.46 + 0.2 = 0.66.
        blurAmount = Bloodloss / kBlurDivisor + Injuries * 0.1f;
        if (blur) blur->blurAmount = blurAmount;
    }
    auto* body = gameObject().getComponentInChildren<AnimTest>();
    if (body) body->addAngle = Injuries * 2 + Bloodloss / 25;
    // Blood loss may have been lowered from outside, as by a loaded game; clearing the flag here
    // lets the next death count again.
    if (Bloodloss < kDeadAt) dead_ = false;
    if (Bloodloss >= kDeadAt && !(body && body->death)) CheckHealth("");
}

}  // namespace player

namespace player {

void Health::describeFields(engine::FieldTable& f) const {
    f.add("Injuries", &Health::Injuries).add("Bloodloss", &Health::Bloodloss);
}

}  // namespace player
