#pragma once
// The creatures' test scene with what the squad adds to it: the squad's
// announcement clips in the content and its loudspeakers.
#include <string>
#include <vector>

#include "creatures/creature_scene.hpp"
#include "engine/audio/audio_source.hpp"
#include "squad/ntf_announcment.hpp"

namespace squadtest {

using namespace creaturetest;

struct SquadScene : Scene {
    explicit SquadScene(float halfX = 30, float halfZ = 30) : Scene(halfX, halfZ) {
        content::GameModSounds& s = files->SelectedMod.sounds;
        s.mtfAnnouncmentSFX = {clip("Announc"), clip("Announc173Contain"), clip("AnnouncAfter1"), clip("AnnouncAfter2")};
        s.mtfThreatAnnouncmentSFX = {clip("ThreatAnnounc1"), clip("ThreatAnnounc2"), clip("ThreatAnnounc3"),
                                     clip("ThreatAnnouncPossession"), clip("ThreatAnnouncFinal")};
        s.mtfZEV173SpottedSFX = series("Spotted", 1, 3);
        s.mtfZEV173BoxSFX = series("Box", 1, 3);
        s.mtfBlinkingSFX = clip("BLINKING");
        s.LockRoomSiren = clip("LockroomSiren");
        s.GunshotSFX = clip("Gunshot", 0.05f);
        s.mtfTargetTerminatedSFX = series("TargetTerminated", 1, 4);
        s.ApacheSFX = clip("Propeller", 3);
        auto& o = world.createObject("NTFAnnouncment");
        announcements = &o.addComponent<squad::NTFAnnouncment>();
        announcements->audio = &sourceOn(o, "Loudspeaker");
        announcements->ntfSource = &sourceOn(o, "ArrivalSource");
    }

    std::vector<std::string> heard() { return clipsStartedOn("Loudspeaker"); }

    squad::NTFAnnouncment* announcements = nullptr;
};

}  // namespace squadtest
