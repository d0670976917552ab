#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace world {

class ZoneAmbient;

// Keeps the zone ambience of the zone the player last entered running: of the
// three zone ambiences (light, heavy, entrance) only that one and its two
// sources are switched on, so its loop plays and the others fall silent. Each
// takes its clips from the active content when the switch starts.
class ZoneAmbienceSwitch : public engine::Component {
public:
    std::array<engine::Handle<ZoneAmbient>, 3> zones;  // indexed by the hub's zone number

    void start() override;
    void update() override;

private:
    int shown_ = -1;
};

// The scene's zone ambience on the given object (the music player's, which the
// culling leaves alone): per zone one ambience with its loop and arrival sources.
ZoneAmbienceSwitch& createZoneAmbience(engine::GameObject& object);

}  // namespace world
