#pragma once
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class AudioSource;
}

namespace world {

// Starts the looping ambience of one zone once; arriving in the heavy or the
// entrance zone also plays a one-shot.
class ZoneAmbient : public engine::Component {
public:
    engine::AudioClipPtr Zone1, Zone2, Zone3;
    engine::AudioClipPtr ToZone2, ToZone3;
    bool lcz = false;
    bool hcz = false;
    bool ez = false;
    bool ToZoneplayed1 = false;
    bool ToZoneplayed2 = false;
    engine::Handle<engine::AudioSource> audios;  // the loop
    engine::Handle<engine::AudioSource> audio2;  // the one-shot
    bool played = false;

    void update() override;

private:
    void startLoop(const engine::AudioClipPtr& clip);
    void playArrival(const engine::AudioClipPtr& clip, bool& playedFlag);
};

}  // namespace world
