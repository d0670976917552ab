/*
 * Keeps at most one zone's ambience running, following the hub's PlayerZone. createZoneAmbience
 * puts three ambiences on one object, each with its own loop and one-shot source, all switched
 * off. After start has handed out the clips, update switches them whenever the zone number
 * changes. The slot in zones is the zone number, so slot 1 must be the one with the hcz flag.
 */
#include "world/music/zone_ambience_switch.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "world/music/zone_ambient.hpp"
#include "world/room_templates.hpp"

namespace world {
namespace {

// The component goes off together with its sources; left on, its update would mark the loop as
// started for a zone nobody has entered.
void switchZone(ZoneAmbient& zone, bool on) {
    zone.setEnabled(on);
    if (zone.audios) zone.audios->setEnabled(on);
    if (zone.audio2) zone.audio2->setEnabled(on);
}

void takeClips(ZoneAmbient& zone, const content::GameModSounds& sounds) {
    using content::LoadFiles;
    zone.Zone1 = LoadFiles::GetClip(sounds.RoomAmbience, "ventilation");
    zone.Zone2 = LoadFiles::GetClip(sounds.RoomAmbience, "lowdrone");
    zone.Zone3 = LoadFiles::GetClip(sounds.RoomAmbience, "Fan");
    zone.ToZone2 = LoadFiles::GetClip(sounds.HorrorSFX, "Horror8");
    zone.ToZone3 = LoadFiles::GetClip(sounds.HorrorSFX, "Horror9");
}

}  // namespace

void ZoneAmbienceSwitch::start() {
    auto* files = world().findObjectOfType<content::LoadFiles>();
    if (!files) return;
    for (const auto& zone : zones)
        if (zone) takeClips(*zone, files->SelectedMod.sounds);
}

void ZoneAmbienceSwitch::update() {
    auto* hub = world().findObjectOfType<RoomTemplates>();
    // Before the first room entry the hub's zone names no zone: nothing plays yet.
    const int zone = hub ? hub->PlayerZone : -1;
    if (zone == shown_) return;
    // Remembering the number limits switching to real changes. Going from 0 to 1 turns slot 0 off
    // and slot 1 on; 3 or -1 matches no slot and turns them all off.
    shown_ = zone;
    for (int i = 0; i < static_cast<int>(zones.size()); ++i)
        if (zones[i]) switchZone(*zones[i], i == zone);
}

ZoneAmbienceSwitch& createZoneAmbience(engine::GameObject& object) {
    auto& zoneSwitch = object.addComponent<ZoneAmbienceSwitch>();
    for (std::size_t i = 0; i < zoneSwitch.zones.size(); ++i) {
        auto& zone = object.addComponent<ZoneAmbient>();
        zone.lcz = i == 0;
        zone.hcz = i == 1;
        zone.ez = i == 2;
        // Coming back to a zone resumes its loop: the loop's source plays again when it is switched on.
        auto& loop = object.addComponent<engine::AudioSource>();
        loop.setPlayOnAwake(true);
        zone.audios = &loop;
        zone.audio2 = &object.addComponent<engine::AudioSource>();
        switchZone(zone, false);
        zoneSwitch.zones[i] = &zone;
    }
    return zoneSwitch;
}

}  // namespace world
