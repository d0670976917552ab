#pragma once
#include <vector>

#include "customrooms/api/level_object_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace events {

// The shadow chamber: a woman and, one after the other, three demons play a
// slow cycle on a timer, each step announced by a flicker of the chamber's
// light; once a demon is in, the door opens and shuts at random. A player who
// walks in ends the cycle: the demons turn to the door, the light goes out,
// and from then on the dark strikes. The event state is the cycle's step.
class room205 : public engine::Component {
public:
    // 0 the door, 1 the light, 2 unused, 3..5 the demons, 6 the woman.
    std::vector<engine::Handle<engine::GameObject>> Objects;
    engine::Handle<engine::GameObject> doorPoint;  // the door is the one nearest it
    engine::Handle<customrooms::LevelObjectService> lo;
    float EventState2 = 0;  // the cycle's timer
    float EventState3 = 0;  // the flicker's timer
    int nextState = 0;

    static constexpr float kTick = 0.5f;
    static constexpr int kEntered = 66, kDark = 67, kLastCycleState = 64;
    static constexpr float kShadowDistance = 20.0f;  // while the chamber is active
    static constexpr const char* kDeathText =
        "The ZEV-205 cycle seems to have resumed its normal course after the anomalies observed during [REDACTED]. The body "
        "of subject D-9341 was discovered inside the chamber. The subject exhibits signs of blunt force trauma typical for "
        "personnel who have entered the chamber when the lights are off.";

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void CycleTick();
    void describeMethods(engine::MethodTable& m) const override;

    static EventScript script();

private:
    int state() const;
    void store(int value);
    engine::GameObject* object(std::size_t i) const;
    void showFigure(std::size_t i, bool shown = true);
    void switchTo(std::size_t figure, const char* clip);
    void setSpeed(std::size_t figure, const char* clip, float speed);
    void play(const char* part);
    void strike();
    void flipDoor();
    void runTickNow();
    bool playerInside_ = false;
};

}  // namespace events
