#pragma once
#include "engine/audio/audio_source.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace events {

// A tunnel's scare, drawn at the first entry: a steam burst that leaves two
// jets running (remembered as event state 2), or, when the draw says so or the
// statue is not free, a light flicker after which the statue rattles and
// stands in the tunnel. Saved 1 replays the burst, 2 shows the steam at once,
// 3 the flicker.
class tunnel2 : public RoomEventScript {
public:
    engine::Handle<engine::GameObject> smoke1, smoke2;
    engine::Handle<engine::AudioSource> LightSwitch, ZEV173Rattle, TunnelBurst;
    int type = 0;

    static constexpr int kSteamShown = 2;

    void describeFields(engine::FieldTable& f) const override;

    static EventScript script();

protected:
    void assignClips() override;
    void firstActivation() override;

private:
    void restore(int value);
    engine::Routine StatueRattleRoutine();
};

}  // namespace events
