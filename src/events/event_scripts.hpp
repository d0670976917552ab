#pragma once
// The room events by script name, filled at the composition root. A room
// description names the script its room carries; the built-in content makes
// the script's host with the sounds, props, points and volumes the description
// lists below it, by name, and the script's fitter wires its fields to them.
#include <functional>
#include <string_view>

#include "engine/core/named_registry.hpp"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace events {

struct EventScript {
    // On the room's event object, inactive until the player's entry (or a load)
    // shows it; otherwise on an active object of its own from the start.
    bool onEventObject = true;
    // Adds the script to its host and wires it; `room` is the room's root.
    std::function<void(engine::GameObject& host, engine::GameObject& room)> fit;
    // The room's entry shows the event object; otherwise something else does (a pick-up).
    bool shownOnEntry = true;
};
using EventScripts = engine::NamedRegistry<EventScript>;

// A part the description put below the host, by name; none when it lists none.
engine::GameObject* partOf(engine::GameObject& host, std::string_view name);
// The sound source of such a part, or none.
engine::AudioSource* sourceOf(engine::GameObject& host, std::string_view name);

}  // namespace events
