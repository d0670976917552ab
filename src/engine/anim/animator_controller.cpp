/*
 * Looks up a controller's states by name and checks a controller for faults before an animator
 * takes it. The check relies on the same lookup, which returns the first match, to find duplicates
 * and a missing entry state.
 */
#include "engine/anim/animator_controller.hpp"

#include <cmath>

namespace engine {

const AnimatorController::State* AnimatorController::find(std::string_view state) const {
    for (const State& s : states)
        if (s.name == state) return &s;
    return nullptr;
}

const AnimatorController::State* AnimatorController::entry() const {
    // Null for a controller without states, which the check below accepts.
    if (entryState.empty()) return states.empty() ? nullptr : &states.front();
    return find(entryState);
}

std::string controllerProblem(const AnimatorController& controller) {
    if (controller.name.empty()) return "the controller has no name";
    for (std::size_t i = 0; i < controller.states.size(); ++i) {
        const AnimatorController::State& s = controller.states[i];
        if (s.name.empty()) return "state " + std::to_string(i + 1) + " has no name";
        // A second state of the same name finds the first one's address instead of its own.
        if (controller.find(s.name) != &s) return "state '" + s.name + "' is there twice";
        if (!s.clip) return "state '" + s.name + "' has no clip";
        if (std::string why = clipProblem(*s.clip); !why.empty()) return "state '" + s.name + "': " + why;
    }
    if (!controller.entryState.empty() && !controller.find(controller.entryState))
        return "the entry state '" + controller.entryState + "' is not one of its states";
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(controller.entryTime >= 0 && controller.entryTime <= 1)) return "the entry time is not between 0 and 1";
    return {};
}

}  // namespace engine
