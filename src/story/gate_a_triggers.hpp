#pragma once
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace devices {
class DoorScript;
}

namespace story {

class gateA;

// A volume of the Gate A surface. The start volume switches the world over to
// the surface; the end volume is the escape: the player loses control, bells
// and the radio call sound over a flickering screen that turns white at 7 s,
// and at 11 s the run ends with ending 0. Neither ever disarms.
class gateATrigger : public engine::Component {
public:
    static constexpr float kWhiteAfter = 7;
    static constexpr float kEndAfterWhite = 4;
    static constexpr float kBlur = 0.8f;
    static constexpr int kEnding = 0;

    engine::AudioClipPtr CI, bell1, bell2;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> mtf;
    bool startTrigger = false;

    engine::Routine EscapeEndRoutine();
    engine::Routine ShowEndingRoutine();

    void onTriggerEnter(engine::Collider& other) override;

private:
    void escape(engine::GameObject& player);
};

// The gate door: the player who passes is safe from the end of the creature's
// walk, and the door shuts behind them, never to answer its buttons again.
class gateAdoor : public engine::Component {
public:
    engine::Handle<devices::DoorScript> door;
    engine::Handle<gateA> gatea;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace story
