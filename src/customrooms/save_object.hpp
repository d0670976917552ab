#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace customrooms {

class RoomTemplate;

// The behaviour of one scripted object of a custom room (it has nothing to do
// with saving games): its set-up by type, the trigger volumes' reactions to the
// player and, for the ten tools, what one run does. Objects start one another
// by script id through their room.
class SaveObject : public engine::Component {
public:
    std::string ObjectID;
    std::string type = "NONE";
    std::vector<std::string> settings;
    engine::Handle<RoomTemplate> rt;
    bool activated = false;
    // The two objects a distance, move or teleport tool works on.
    std::array<engine::Handle<engine::GameObject>, 2> gameObjects;

    // The one-time set-up by type: physics bodies, trigger volumes, invisible
    // walls and door points.
    void Init();
    // Sets activated, then does the tool's action, if the type is a tool. A
    // failing action throws, ending the pass of the script id that ran it.
    void Run();
    // The repeating check of the distance and move tools, every 0.2 s.
    void CheckToolCondition();
    // Runs a script id of the room after a delay of game time, once.
    engine::Routine RunAfterDelay(float seconds, std::string id);

    // The room this object belongs to; throws when it has none.
    RoomTemplate& room() const;
    // Starts the repeating check unless it runs already; a run of a distance or
    // move tool refreshes the pair the check reads.
    void armCheck();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

    static constexpr float kCheckSeconds = 0.2f;
    // A door point stands this far behind its generator.
    static constexpr float kDoorPointDepth = 10.32498f;

private:
    void runSetting(std::size_t index);
    bool conditionFailureReported_ = false;
};

}  // namespace customrooms
