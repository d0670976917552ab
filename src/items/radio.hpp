#pragma once
#include <array>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine::ui {
class Text;
}

namespace items {

// The portable radio: a panel with a channel number, the label "CHN", a
// scrolling marquee and the keys P (next) and O (previous) for its five
// channels: a track player that isn't enabled, an alarm, the facility's
// station, the emergency channel the squad talks on once it has come, and
// voice broadcasts at random moments. It runs while its panel is shown.
class Radio : public engine::Component {
public:
    engine::Handle<engine::ui::Text> textSTR;  // the marquee
    engine::Handle<engine::ui::Text> textCHN;
    engine::Handle<engine::ui::Text> textN;  // the channel shown, 1..5
    engine::Handle<engine::GameObject> input;  // the P and O controls
    std::string strtemp;                       // the current channel's marquee text
    int channel = 0;
    std::array<engine::Handle<engine::AudioSource>, 5> sources;
    int state3 = 0;  // the emergency channel's broadcasts so far
    int state4 = 0;  // the voice channel's broadcasts so far

    static constexpr int kChannels = 5;
    static constexpr float kScrollSeconds = 0.5f;

    // Applies `channel`: its number, its marquee and which source sounds.
    void SelectChannel();
    void PauseAllSources();
    void ScrollMarquee();

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void stationTick();
    void emergencyTick();
    void voiceTick();
    void playOn(int source, const engine::AudioClipPtr& clip);
    bool scrolling_ = false;
};

// The text of a channel's marquee, with the blanks that belong to it.
std::string channelText(int channel);

}  // namespace items
