// The six diseases of the disease book, played out every 0.5 s.
#include <cmath>

#include "content/lookup/load_files.hpp"
#include "engine/core/providers.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/render/image_effects.hpp"
#include "items/api/items_status.hpp"
#include "world/room_templates.hpp"
#include "player/api/player_services.hpp"

namespace world {
namespace {
constexpr const char* kCardiacDeath =
    "He died of a cardiac arrest after reading ZEV-1025, that's for sure. Is there such a thing as psychosomatic "
    "cardiac arrest, or does ZEV-1025 have some anomalous properties we are not yet aware of?";

// Entries 3 and 5 grow only while the locket is neither open nor used up.
bool diseaseGrows(const items::ItemsStatusService* items) { return !items || (!items->getUsing427() && items->getTimer427() < 360); }
}  // namespace

// Entry 5 is looked at again after the loop because its effects on the player outlast the value
// and must be given back once it is 0. That check runs on every tick, so cureHeart relies on its
// flags to know whether there is anything to undo.
void RoomTemplates::DiseaseTick() {
    for (int entry = 0; entry < 6; ++entry)
        if (ZEV1025state[entry] > 0) runDisease(entry);
    if (ZEV1025state[5] <= 0) cureHeart();
}

void RoomTemplates::playCough() {
    engine::World& w = world();
    auto* files = w.findObjectOfType<content::LoadFiles>();
    auto* health = engine::findProvider<player::HealthService>(w);
    if (!files || !health) return;
    const auto& coughs = files->SelectedMod.sounds.CoughSFX;
    if (coughs.empty()) return;  // a mod without coughs stays silent
    // With three coughs the index is 0 to 2; the empty check above keeps the draw from indexing an
    // empty list.
    const engine::AudioClipPtr& clip = coughs[w.random().range(0, static_cast<int>(coughs.size()))];
    if (auto* source = engine::componentOf(health)->gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

void RoomTemplates::runDisease(int entry) {
    engine::World& w = world();
    auto* stamina = engine::findProvider<player::StaminaService>(w);
    // A reference, so the growth in entries 3 and 5 is written back to the hub's array.
    float& value = ZEV1025state[entry];
    switch (entry) {
        case 0:
            // One chance in 32 on each half-second tick, a cough about every 16 s on average.
            if (w.random().range(0, 32) == 1) playCough();
            // Stops at 0: a maximum of 19 is gone after 19 ticks, or 9.5 s.
            if (stamina && stamina->getMaxStamina() >= 1) stamina->ChangeMaxStamina(stamina->getMaxStamina() - 1);
            break;
        case 1:
            if (w.random().range(0, 300) == 1) ShowText("Your skin is feeling itchy.");
            break;
        case 2:
            if (w.random().range(0, 26) == 1) playCough();
            // Steps of 2 would take an odd maximum below 0, so a last 1 is handled apart: 19 falls
            // to 1 in nine ticks and to 0 in the tenth.
            if (stamina && stamina->getMaxStamina() >= 2)
                stamina->ChangeMaxStamina(stamina->getMaxStamina() - 2);
            else if (stamina && stamina->getMaxStamina() == 1)
                stamina->ChangeMaxStamina(0);
            break;
        case 3:
            if (diseaseGrows(engine::findProvider<items::ItemsStatusService>(w))) value += 0.015f;
            // The band is 0.1 wide and a tick adds 0.015, so growth cannot jump over it. Moving
            // the value to the band's upper end shows the line once, even while the locket halts
            // the growth.
            if (value >= 20 && value < 20.1f) {
                ShowText("The pain in your stomach is becoming unbearable.");
                value = 20.1f;
            } else if (value >= 10 && value < 10.1f) {
                ShowText("Your stomach is aching.");
                value = 10.1f;
            }
            break;
        case 4:
            if (stamina && stamina->getStamina() <= 6) {
                // Low stamina makes coughs likelier. At 0 the draw spans 0 to 4 and rounds to 1
                // about one time in four; at 6 it spans 0 to 13, about one in thirteen.
                const float draw = w.random().range(0.0f, 4.0f + 1.5f * static_cast<float>(stamina->getStamina()));
                if (std::nearbyint(draw) == 1.0f) playCough();
            }
            break;
        case 5: {
            // From a value of 1 with growth unhindered, the seventh tick gives 106, the eighth
            // 121, which brings the blur, and the tenth 151, which is past the fatal 140: five
            // seconds in all.
            if (diseaseGrows(engine::findProvider<items::ItemsStatusService>(w))) value += 15;
            auto* heartbeat = engine::findProvider<player::HeartbeatService>(w);
            auto* health = engine::findProvider<player::HealthService>(w);
            if (value <= 110) {
                // Rises with the value and reaches 1.0 at 110, the last value of this stage.
                if (heartbeat) heartbeat->setInfection(value / 200 + 0.45f);
                heartbeatTaken_ = true;
                break;
            }
            if (heartbeat) heartbeat->setInfection(0);
            if (health) health->setNoBlurChange(true);
            heartbeatTaken_ = true;
            blurTaken_ = true;
            if (engine::GameObject* player = w.findWithTag("Player"))
                if (auto* blur = player->getComponentInChildren<engine::MotionBlurEffect>()) blur->blurAmount = 0.5f;
            // A bloodloss of 100 or more holds back the killing call, which would otherwise come
            // again on each tick.
            if (value > 140 && health && health->getBloodloss() < 100) health->ChangeHealth(999999, kCardiacDeath);
            break;
        }
        default:
            break;
    }
}

// Once the cardiac entry is gone (the pill), the heartbeat and the blur go back to the health's own rules.
void RoomTemplates::cureHeart() {
    engine::World& w = world();
    if (heartbeatTaken_)
        if (auto* heartbeat = engine::findProvider<player::HeartbeatService>(w)) heartbeat->setInfection(0);
    // This only lifts the hold; the blurAmount of 0.5 is not written back here.
    if (blurTaken_)
        if (auto* health = engine::findProvider<player::HealthService>(w)) health->setNoBlurChange(false);
    // Lowering the flags makes the reset happen once per cure, so later healthy ticks do not keep
    // forcing the infection to 0.
    heartbeatTaken_ = false;
    blurTaken_ = false;
}

}  // namespace world
