#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

class RoomTemplates;

// Keeps the facility sounding after the outbreak: random ambient clips of the
// player's zone, rare broadcasts that make the lights flicker, and one scripted
// announcement 30 to 60 s after the outbreak.
class StartBreachSounds : public engine::Component {
public:
    std::vector<engine::AudioClipPtr> zone1, zone2, zone3, general, pre_breach;
    engine::AudioClipPtr Anounc;
    bool first = true;  // the announcement is still due
    engine::Handle<RoomTemplates> rt;

    static constexpr float kTickSeconds = 0.2f;

    void PlayScripted();
    void BreachAmbientTick();
    void PlayBreachAnnouncement();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    bool inSilentRoom() const;
    void playOnPlayer(const engine::AudioClipPtr& clip);
    void playFrom(const std::vector<engine::AudioClipPtr>& clips);
    const std::vector<engine::AudioClipPtr>& ambientList(int index) const;
};

}  // namespace world
