#pragma once
// Where each value of a saved game's level record lives in a running game. The save walks this
// list instead of naming every subsystem's fields: an entry names a record member, how to find
// the component that holds it, and that component's described field (engine/core/fields.hpp),
// which the save reads and a load writes back (through the field's setter, when the class gives
// one, so a value that needs a call to take effect gets it). Each subsystem adds the entries of
// its own components when the game is set up (src/app/setup/open_lists.cpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/named_registry.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"

namespace save {

struct SavedMember {
    // The component holding the value in this world; none when the game has none, so a save
    // leaves the member at its default and a load skips it.
    std::function<engine::Component*(engine::World&)> holder;
    // The holder's described field.
    std::string field;
    // Why a loaded value must not be applied (an index out of range, a zero divisor); empty when
    // it may. Every float is checked to be finite besides.
    std::function<std::string(const engine::FieldValue&)> check;
};

// By record member name, in the order a load applies them.
using SavedMembers = engine::NamedRegistry<SavedMember>;

// The one component of the game that implements I, culled or not.
template <class I>
std::function<engine::Component*(engine::World&)> single() {
    return [](engine::World& w) { return engine::componentOf(w.findObjectOfType<I>(true)); };
}

// The objects with the tag, culled ones included, none that is being destroyed.
std::vector<engine::GameObject*> objectsTagged(engine::World& w, std::string_view tag);
// The object of that name, culled or not, none that is being destroyed.
engine::GameObject* objectNamed(engine::World& w, std::string_view name);

// The first component implementing I on the first object tagged `tag` or below it.
template <class I>
std::function<engine::Component*(engine::World&)> taggedHolder(std::string tag) {
    return [tag](engine::World& w) -> engine::Component* {
        for (engine::GameObject* o : objectsTagged(w, tag))
            if (auto* found = o->getComponentInChildren<I>(true)) return engine::componentOf(found);
        return nullptr;
    };
}

// The first component implementing I on the object of that name or below it.
template <class I>
std::function<engine::Component*(engine::World&)> namedHolder(std::string name) {
    return [name](engine::World& w) -> engine::Component* {
        engine::GameObject* o = objectNamed(w, name);
        return o ? engine::componentOf(o->getComponentInChildren<I>(true)) : nullptr;
    };
}

// Checks for whole numbers: the value lies in [low, high].
std::function<std::string(const engine::FieldValue&)> between(int low, int high);
std::function<std::string(const engine::FieldValue&)> atLeast(int low);
// Checks for numbers that need not be whole: the value is at least `low`.
std::function<std::string(const engine::FieldValue&)> notBelow(float low);
// Checks for flag lists: no more than `most` flags.
std::function<std::string(const engine::FieldValue&)> atMostFlags(std::size_t most);
// Checks for text lists: no entry twice.
std::function<std::string(const engine::FieldValue&)> eachOnce();

}  // namespace save
