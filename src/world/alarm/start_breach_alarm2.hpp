#pragma once
#include <string_view>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class AudioSource;
}

namespace world {

// The outbreak alarm: the siren, then the voice clips one after another with a
// screen shake on the eighth; the player walking into its volume stops the siren.
class StartBreachAlarm2 : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> Alarm2;  // the voice clips still to play, the next first
    engine::Handle<engine::AudioSource> source;
    engine::Handle<engine::AudioSource> alarmSource;

    static constexpr float kFirstVoiceDelay = 2.0f;
    static constexpr float kShakeDelay = 1.8f;
    static constexpr float kShakeStrength = 10.0f;

    void Play();
    void PlayNextAlarmClip();
    engine::Routine WaitForAlarmClip(engine::AudioClipPtr clip);
    void ShakeWithAlarmClip();

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;
};

// The marker in the start room where the alarm's volume is put once the rooms stand.
inline constexpr std::string_view kAlarmStopMarker = "AlarmStop";

}  // namespace world
