/*
 * Drives the volume and pitch of a looping heartbeat from blood loss or infection. Each
 * half-second tick restarts the source if it has stopped, refreshes both inputs, works out volume
 * and rate, and then lets the infection take over if it is stronger than the rate. Without a heart
 * source the tick does nothing.
 */
#include "player/heartbeat.hpp"

#include <algorithm>

#include "content/lookup/load_files.hpp"
#include "creatures/api/creature_services.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "player/health.hpp"

namespace player {

void Heartbeat::describeMethods(engine::MethodTable& m) const { m.add("HeartbeatTick", &Heartbeat::HeartbeatTick); }

void Heartbeat::start() {
    if (heart) {
        if (auto* files = world().findObjectOfType<content::LoadFiles>()) heart->setClip(files->SelectedMod.sounds.HeartBeatSFX);
        heart->play();
    }
    invokeRepeating("HeartbeatTick", kTickSeconds, kTickSeconds);
}

void Heartbeat::HeartbeatTick() {
    if (!heart) return;
    if (!heart->isPlaying()) heart->play();
    // The infection room is usually culled, far from the player: its count is still the player's.
    if (auto* room = engine::findProvider<creatures::ZEV008Service>(world(), true); room && room->getInfection() > 0)
        infection = room->getInfection() / 100;
    infection = guard_.finite(*this, "infection", infection, 0);
    // Under noChange the value set from outside stays and picks the band below, while the amounts
    // inside the band still follow the health's own blood loss.
    if (!noChange && health) bloodloss = health->Bloodloss;
    const float b = bloodloss;
    const float B = health ? health->Bloodloss : b;
    if (b >= Health::kDeadAt) {
        volume = 0;
    } else if (b > 80) {
        volume = 0.75f + (B - 80) * 0.0125f;
        // The formula falls as blood loss grows, 145 at 81 but 100 at 90, so taking the larger
        // value keeps the rate from dropping inside this band.
        rate = std::max(150 - 5 * (B - 80), rate);
    } else if (b > 35) {
        volume = (B - 35) / 60;
        // Blood loss of 65 gives a volume of 0.5 and a rate of 102.5, which becomes a pitch of
        // 1.025.
        rate = 70 + B * 0.5f;
    } else {
        volume = 0;
        rate = 0;
    }
    if (infection > rate / 100) {
        heart->setVolume(infection);
        heart->setPitch(infection + 0.5f);
    } else {
        heart->setVolume(volume);
        heart->setPitch(rate / 100);
    }
}

}  // namespace player
