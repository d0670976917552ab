#pragma once
// Finding the component that implements an owner subsystem's interface. Earlier
// subsystems include only the interface; while its owner is not in the game the
// lookup finds none, and says so once per world at debug level so a missing
// provider is visible without flooding a tick that asks every half second.
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace engine {

struct MissingProviders {
    std::set<std::type_index> noted;
};

void noteMissingProvider(World& world, const std::type_info& type);

template <class I>
I* findProvider(World& world, bool includeInactive = false) {
    if (I* found = world.findObjectOfType<I>(includeInactive)) return found;
    noteMissingProvider(world, typeid(I));
    return nullptr;
}

// The component behind an interface pointer (every provider is one); none for none.
template <class I>
Component* componentOf(I* provider) {
    return dynamic_cast<Component*>(provider);
}

}  // namespace engine
