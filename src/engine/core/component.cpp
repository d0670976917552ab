/*
 * Gives a component its short calls by forwarding them to its owner object or to the world, which
 * handles the timed calls, routines and method tables. Almost all of them go through the owner, so
 * they need a component that is already attached to an object.
 */
#include "engine/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/world.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view t) const { return owner_->compareTag(t); }

void Component::setEnabled(bool enabled) {
    // Setting the present value again doesn't notify the world. On a change the flag is stored
    // first, so the world sees the new state.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

std::string Component::typeName() const {
    // Component is polymorphic, so typeid gives the class of the actual object rather than
    // Component.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// The negative rate takes the place of an interval, as this call doesn't repeat.
void Component::invoke(std::string_view method, float delay) { world().schedule(*this, method, delay, -1.0); }
void Component::invokeRepeating(std::string_view method, float delay, float rate) {
    world().schedule(*this, method, delay, rate);
}
void Component::cancelInvoke() { world().cancelInvokes(*this, {}, true); }
void Component::cancelInvoke(std::string_view method) { world().cancelInvokes(*this, method, false); }
bool Component::isInvoking() const { return world().hasInvokes(*this, {}, true); }
bool Component::isInvoking(std::string_view method) const { return world().hasInvokes(*this, method, false); }

bool Component::callMethod(std::string_view method) {
    auto* call = world().methodsOf(*this).find(method);
    if (!call) return false;
    // The result only says that the method was found; how the guarded call ended isn't reported.
    world().guarded(*this, method, [&] { (*call)(*this); });
    return true;
}

bool Component::hasMethod(std::string_view method) const { return world().methodsOf(*this).find(method) != nullptr; }

RoutineId Component::startRoutine(Routine routine) { return world().startRoutine(*this, {}, std::move(routine)); }
RoutineId Component::startRoutine(std::string name, Routine routine) {
    return world().startRoutine(*this, std::move(name), std::move(routine));
}
// The three stops share one world call: by id with an empty name, by name with id 0, or everything
// through the last flag.
void Component::stopRoutine(RoutineId id) { world().stopRoutines(*this, id, {}, false); }
void Component::stopRoutine(std::string_view name) { world().stopRoutines(*this, 0, name, false); }
void Component::stopAllRoutines() { world().stopRoutines(*this, 0, {}, true); }
bool Component::isRoutineRunning(std::string_view name) const { return world().routineRunning(*this, name); }

}  // namespace engine
