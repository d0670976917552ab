/*
 * Plays random ambient clips and a one-time announcement through the audio source on the player's
 * object. start() copies the selected mod's clip lists, then a repeating tick draws random numbers
 * and picks a list by zone, while the announcement waits on its own delayed call. Both paths fall
 * silent in the same few rooms, judged by the room name at the moment a sound is due.
 */
#include "world/alarm/start_breach_sounds.hpp"
#include "engine/core/providers.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "world/room_templates.hpp"
#include "player/api/player_services.hpp"

namespace world {

void StartBreachSounds::start() {
    engine::World& w = world();
    rt = w.findObjectOfType<RoomTemplates>();
    if (auto* files = w.findObjectOfType<content::LoadFiles>()) {
        const content::GameModSounds& sounds = files->SelectedMod.sounds;
        zone1 = sounds.AmbientLCZSFX;
        zone2 = sounds.AmbientHCZSFX;
        zone3 = sounds.AmbientEZSFX;
        general = sounds.AmbientGeneralSFX;
        pre_breach = sounds.AmbientPreBreachSFX;
        Anounc = content::LoadFiles::GetClip(sounds.PAScripted, "scripted6");
    }
    invokeRepeating("BreachAmbientTick", kTickSeconds, kTickSeconds);
}

// invoke and invokeRepeating reach these methods by string, so the names here must match the ones
// passed there.
void StartBreachSounds::describeMethods(engine::MethodTable& m) const {
    m.add("BreachAmbientTick", &StartBreachSounds::BreachAmbientTick)
        .add("PlayBreachAnnouncement", &StartBreachSounds::PlayBreachAnnouncement);
}

void StartBreachSounds::PlayScripted() {
    if (first) invoke("PlayBreachAnnouncement", world().random().range(30.0f, 60.0f));
}

bool StartBreachSounds::inSilentRoom() const {
    // Without a RoomTemplates no room counts as silent, so sounds still play.
    if (!rt) return false;
    const std::string& room = rt->roomName;
    return room == "room2pd" || room == "gatea" || room == "exit1";
}

void StartBreachSounds::PlayBreachAnnouncement() {
    // An announcement that falls due in a silent room is dropped with `first` still true, so a
    // later PlayScripted call can schedule it again.
    if (inSilentRoom() || !first || !Anounc) return;
    playOnPlayer(Anounc);
    first = false;
}

const std::vector<engine::AudioClipPtr>& StartBreachSounds::ambientList(int index) const {
    switch (index) {
        case 0: return zone1;
        case 1: return zone2;
        case 2: return zone3;
        case 4: return pre_breach;
        default: return general;
    }
}

void StartBreachSounds::BreachAmbientTick() {
    if (inSilentRoom()) return;
    engine::World& w = world();
    const bool intro = rt && rt->intro;
    // The upper bound is exclusive, so this is one chance in 150 per tick: at 0.2 s a tick, about
    // one clip every 30 s.
    if (w.random().range(0, 150) == 1) {
        int index = rt ? rt->PlayerZone : 3;
        // One pick in four ignores the zone and takes the general list; the intro check comes last
        // and overrides both.
        if (w.random().range(0, 4) == 1) index = 3;
        if (intro) index = 4;
        playFrom(ambientList(index));
    }
    if (w.random().range(0, 600) == 1 && !intro) {
        auto* files = w.findObjectOfType<content::LoadFiles>();
        if (files) playFrom(files->SelectedMod.sounds.ZEV079Broadcast);
        if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->setLightBlink(w.random().range(1.0f, 2.0f));
    }
}

void StartBreachSounds::playFrom(const std::vector<engine::AudioClipPtr>& clips) {
    // An empty list has no valid index to draw.
    if (clips.empty()) return;
    playOnPlayer(clips[world().random().range(0, static_cast<int>(clips.size()))]);
}

void StartBreachSounds::playOnPlayer(const engine::AudioClipPtr& clip) {
    auto* health = engine::findProvider<player::HealthService>(world());
    if (!health) return;
    if (auto* source = engine::componentOf(health)->gameObject().getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

}  // namespace world
