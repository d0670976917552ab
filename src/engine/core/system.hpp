#pragma once

namespace engine {

class World;
class GameObject;

// An engine service hooked into the frame (physics, navigation, animation, audio,
// visibility, drawing). Hooks run in the order systems were added.
class System {
public:
    virtual ~System() = default;
    virtual void onInput(World&) {}
    // After the components' fixedUpdate of one fixed step.
    virtual void onFixedStep(World&, float) {}
    // After updates, timed calls and routines, before late updates: what
    // animates poses its objects here, so late updates see this frame's pose.
    virtual void onAnimate(World&) {}
    // After updates, routines and timed calls, and late updates.
    virtual void onLateFrame(World&) {}
    virtual void onRender(World&) {}
    // Before an object's components are torn down for good.
    virtual void onObjectDestroyed(World&, GameObject&) {}
    // At the end of the frame, after destruction.
    virtual void onEndOfFrame(World&) {}
};

}  // namespace engine
