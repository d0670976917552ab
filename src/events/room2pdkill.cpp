/*
 * Plays a rumble from the start and kills a player who enters. The entry sound comes from the
 * victim's own audio source and the damage goes to the victim's health service; the values given
 * to script() decide which sound and which death follow.
 */
#include "events/room2pdkill.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/collider.hpp"
#include "player/api/player_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {

using content::LoadFiles;

void room2pdkill::start() {
    if (!Rumble) return;
    if (const content::GameModSounds* s = devices::activeSounds(world()))
        Rumble->setClip(LoadFiles::GetClip(s->PocketDimensionSFX, "Rumble"));
    Rumble->play();
}

void room2pdkill::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    engine::GameObject& victim = other.gameObject();
    const content::GameModSounds* s = devices::activeSounds(world());
    if (auto* voice = victim.getComponent<engine::AudioSource>(); voice && s) {
        // The value is also the clip's name, but the two clips lie in different lists, so another
        // sound needs a line of its own; other names play nothing.
        if (audio == "Impact") voice->playOneShot(LoadFiles::GetClip(s->PocketDimensionSFX, audio));
        if (audio == "Horror8") voice->playOneShot(LoadFiles::GetClip(s->HorrorSFX, audio));
    }
    auto* health = victim.getComponent<player::HealthService>();
    // A victim without a health service gets no black screen either, as this returns first.
    if (!health) return;
    if (!Trigger)
        if (auto* blink = engine::findProvider<player::BlinkService>(world())) blink->EnableBlackScreenForTime(kBlackout);
    health->ChangeHealth(kDamage, Trigger ? kDeathFractures : kDeathInjuries);
}

EventScript room2pdkill::script(bool trigger, std::string audio) {
    return {false, [trigger, audio](engine::GameObject& host, engine::GameObject&) {
                auto& kill = host.addComponent<room2pdkill>();
                kill.Trigger = trigger;
                kill.audio = audio;
                kill.Rumble = sourceOf(host, "Rumble");
            }};
}

}  // namespace events
