#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/methods.hpp"
#include "engine/core/routine.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
class FieldTable;
struct ControllerHit;

using RoutineId = std::uint64_t;

// A behaviour on a scene object. Override the lifecycle hooks you need.
//
// awake()      once, when the object is first active (after a builder has wired the tree)
// onEnable()   each time the component becomes active and enabled
// start()      once, before its first update, never inside the call that created it
// update(), fixedUpdate(), lateUpdate()   while active and enabled
// onDisable()  each time it stops being active and enabled
// onDestroy()  once, when it is removed
//
// A disabled component keeps its timed calls, routines and trigger calls; a
// deactivated object loses its routines but keeps its timed calls.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // True from destroy() (of it or its object) until it is removed at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Readable class name, for logs.
    std::string typeName() const;

    // Lifecycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics messages; sent to disabled components as well.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onControllerColliderHit(const ControllerHit&) {}

    // Timed calls by method name, in scaled seconds. See describeMethods.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking() const;
    bool isInvoking(std::string_view method) const;
    // Calls a method listed in describeMethods now; false if there is none of that name.
    bool callMethod(std::string_view method);
    // Whether describeMethods lists a method of that name.
    bool hasMethod(std::string_view method) const;

    // Routines: the first step runs inside this call.
    RoutineId startRoutine(Routine routine);
    RoutineId startRoutine(std::string name, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Lists the methods timed calls may name: m.add("Tick", &MyComponent::Tick).
    // Call the base class's version first when it has methods of its own.
    virtual void describeMethods(MethodTable& m) const { (void)m; }
    // Lists the fields the save, the console, custom rooms and the editor read and
    // write by name: f.add("Shape", &MyComponent::Shape) (see engine/core/fields.hpp).
    // Call the base class's version first when it has fields of its own.
    virtual void describeFields(FieldTable& f) const { (void)f; }

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;  // creation order across the world
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableNotified_ = false;  // onEnable sent without a matching onDisable
    bool destroyPending_ = false;
    bool released_ = false;  // torn down; freed at the end of the frame
    int liveRoutines_ = 0;
};

}  // namespace engine
