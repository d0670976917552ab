/*
 * Starts a zone's loop on the first update that finds its flag set, after a one-shot for the hcz
 * and ez zones. The played flag then bars further starts, so coming back does not repeat the
 * arrival sound.
 */
#include "world/music/zone_ambient.hpp"

#include "engine/audio/audio_source.hpp"

namespace world {

void ZoneAmbient::update() {
    if (lcz && !played) startLoop(Zone1);
    if (hcz && !played) {
        playArrival(ToZone2, ToZoneplayed1);
        startLoop(Zone2);
    }
    if (ez && !played) {
        playArrival(ToZone3, ToZoneplayed2);
        startLoop(Zone3);
    }
}

void ZoneAmbient::startLoop(const engine::AudioClipPtr& clip) {
    if (audios) {
        audios->setClip(clip);
        audios->setLoop(true);
        audios->play();
    }
    played = true;
}

void ZoneAmbient::playArrival(const engine::AudioClipPtr& clip, bool& playedFlag) {
    if (playedFlag) return;
    if (audio2) {
        audio2->setClip(clip);
        audio2->play();
    }
    playedFlag = true;
}

}  // namespace world
