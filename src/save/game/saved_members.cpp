/*
 * Supplies the building blocks for the SavedMembers list: lookups that find holder objects in the
 * world, and factories that make the checks for saved values. A check returns an empty text to
 * accept a value and otherwise a phrase beginning with a verb, since memberRefusal puts the
 * member's name in front of it. Each also refuses a value of another kind than it expects.
 */
#include "save/game/saved_members.hpp"

#include <set>
#include <variant>

#include "engine/platform/text.hpp"
#include "engine/serial/shown_text.hpp"

namespace save {

// Objects waiting to be destroyed are skipped, so a lookup during a load doesn't pick up one that
// is on its way out.
std::vector<engine::GameObject*> objectsTagged(engine::World& w, std::string_view tag) {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : w.allObjects())
        if (o->compareTag(tag) && !o->destroyPending()) out.push_back(o);
    return out;
}

// With several objects of one name the first in the world's order wins; null when there is none.
engine::GameObject* objectNamed(engine::World& w, std::string_view name) {
    for (engine::GameObject* o : w.allObjects())
        if (o->name() == name && !o->destroyPending()) return o;
    return nullptr;
}

// Both ends are allowed: between(0, 4) accepts 0 and 4 and refuses 5. The bounds are copied into
// the returned function, so it can be stored and called later.
std::function<std::string(const engine::FieldValue&)> between(int low, int high) {
    return [low, high](const engine::FieldValue& value) -> std::string {
        const int* n = std::get_if<int>(&value);
        if (n && *n >= low && *n <= high) return {};
        return "takes a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    };
}

std::function<std::string(const engine::FieldValue&)> atLeast(int low) {
    return [low](const engine::FieldValue& value) -> std::string {
        const int* n = std::get_if<int>(&value);
        if (n && *n >= low) return {};
        return "takes a whole number of at least " + std::to_string(low);
    };
}

// NaN fails the comparison and is refused, but positive infinity passes, so this check relies on
// the finiteness test made before it.
std::function<std::string(const engine::FieldValue&)> notBelow(float low) {
    return [low](const engine::FieldValue& value) -> std::string {
        const float* n = std::get_if<float>(&value);
        if (n && *n >= low) return {};
        return "takes a number of at least " + engine::text::formatFloat(low);
    };
}

// Limits the length of the list, not how many of its flags are set.
std::function<std::string(const engine::FieldValue&)> atMostFlags(std::size_t most) {
    return [most](const engine::FieldValue& value) -> std::string {
        const auto* flags = std::get_if<std::vector<bool>>(&value);
        if (flags && flags->size() <= most) return {};
        return "takes at most " + std::to_string(most) + " flags";
    };
}

std::function<std::string(const engine::FieldValue&)> eachOnce() {
    return [](const engine::FieldValue& value) -> std::string {
        const auto* list = std::get_if<std::vector<std::string>>(&value);
        if (!list) return "takes a list of texts";
        // The views point into the value being checked, which outlives this set. Texts are
        // compared exactly, so "A" and "a" count as different, and an empty list passes.
        std::set<std::string_view> seen;
        for (const std::string& entry : *list)
            if (!seen.insert(entry).second) return "lists " + engine::serial::quoted(entry) + " twice";
        return {};
    };
}

}  // namespace save
