#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace creatures {

class ZEV173AI;

// Keeps the statue in play: every 5 s, when it stands more than 75 units from
// the player, it is put on a relocation point (tag "ZEV173Teleport") 25 to 50
// units from the player, ahead of the player along the statue's facing. Once
// the squad is in the facility, one check in 50 puts it at a soldier instead.
class ZEV173Teleport : public engine::Component {
public:
    static constexpr float kFirstCheck = 3;
    static constexpr float kCheckSeconds = 5;
    static constexpr float kFarFrom = 75;
    static constexpr float kNearest = 25;
    static constexpr float kFarthest = 50;
    static constexpr int kSoldierOdds = 50;
    static constexpr int kSoldierDraw = 2;

    std::vector<engine::Handle<engine::GameObject>> waypoints;  // ahead of the player at the last check
    std::vector<engine::Handle<engine::GameObject>> selected;   // of those, at a fair distance
    engine::Handle<engine::GameObject> player;

    void Check();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
};

// Lets a room's scripted event put the statue on a marker of its own.
class ZEV173TeleportTarget : public engine::Component {
public:
    static constexpr const char* kNoPoint = "No point attached!, ZEV173TeleportTarget Script";

    // Puts the statue on the point at once, and turns it as the point when asked.
    void Teleport(engine::Transform* point, bool copyRotation);
};

// Holds the statue for whoever needs it near the statue's object.
class zev173secondScript : public engine::Component {
public:
    engine::Handle<ZEV173AI> zev;
};

}  // namespace creatures
