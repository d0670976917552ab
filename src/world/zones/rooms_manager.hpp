#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace world {

// Shows one zone of a scene whose rooms are fixed scene objects, and readies the
// player and the statue creature for play a few seconds after the scene starts.
class RoomsManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> LCZ;
    std::vector<engine::Handle<engine::GameObject>> HCZ;
    std::vector<engine::Handle<engine::GameObject>> EZ;
    engine::Handle<engine::GameObject> Player;
    engine::Handle<engine::GameObject> zev173;
    engine::Handle<engine::GameObject> LoadingScreen;

    // 1 light, 2 heavy, 3 entrance, 4 all three; any other value leaves every listed room inactive.
    void ChangeZone(int zone);
    engine::Routine WaitZone(float seconds);
    engine::Routine ReparentAfterStart();

    void start() override;
};

}  // namespace world
