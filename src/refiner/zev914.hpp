#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "refiner/api/refiner_services.hpp"

namespace engine {
class AudioSource;
}
namespace devices {
class DoorScript;
}
namespace items {
class ItemScript;
}

namespace refiner {

struct Refinement;
struct IntakeContext;

// The refining machine, on its intake booth, whose volume tells it which items
// and whether the player lie inside. A turn of its key runs one refining run of
// three timed stages: at 1.5 s the booth's occupant is treated and both booths
// shut, at 7 s the intake is refined into the output booth, at 14 s the booths
// open again and the run is over. The knob sets how finely it refines.
class ZEV914 : public engine::Component, public ZEV914Service {
public:
    engine::Handle<engine::AudioSource> aud;  // plays the refining sound
    int g = 2;                                 // the setting: 0 Rough to 4 Very Fine
    std::vector<engine::Handle<items::ItemScript>> gameobjects;  // the intake, one entry per collider inside
    engine::Handle<devices::DoorScript> door1, door2;            // the intake's and the output's booth doors
    engine::Handle<engine::GameObject> toSpawn;                  // the output point
    bool working = false;
    engine::Handle<engine::GameObject> Player;  // the player while inside the intake
    int itemsRefined = 0;

    static constexpr float kCycleDelay = 14.0f;
    static constexpr float kBoothDelay = 1.5f;
    static constexpr float kPassDelay = 7.0f;
    static constexpr float kBlackScreenSeconds = 10.0f;
    static constexpr float kRoughDamage = 999999.0f;
    static constexpr const char* kRoughDeath =
        "A heavily mutilated corpse found inside the output booth of ZEV-914. DNA testing identified the corpse as Class D "
        "Subject D-9341. The subject had obviously been refined by ZEV-914 on the Rough setting, but we are still confused "
        "as to how he ended up inside the intake booth and who or what wound the key.";

    // true starts a run, which a run under way refuses (false back); false ends
    // one, opening the booths.
    bool Use(bool on);
    // A copy of the named item at the output point, falling free and passing
    // through the player; false, with a log line, when no item has that name.
    bool SpawnRefinedItem(std::string_view name);

    engine::Routine RefineCycleRoutine(float delay);
    engine::Routine BoothOccupantRoutine(float delay);
    engine::Routine RefinePassRoutine(float delay);

    int getItemsRefined() const override { return itemsRefined; }
    void setItemsRefined(int value) override { itemsRefined = value; }
    bool getWorking() const override { return working; }

    void start() override;
    void describeFields(engine::FieldTable& f) const override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool soundPlayed = false;

    void openBooths();
    void shutBooths();
    // The pass, all in one frame.
    void refineIntake();
    void refineItem(items::ItemScript& item, items::ItemScript* wearable, items::ItemScript* zev427,
                    const IntakeContext& context);
    void ringBell();
};

}  // namespace refiner
