#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"
#include "world/pocket/pocket_dimension_trigger.hpp"

namespace events {

// Deals the pocket dimension's passages their destinations, anew in every
// game: one of `triggers` is the way out, one of each list leads back to
// point1 and one of each to the arena, one of `triggers` to the trench and one
// to the trap; the rest of `triggers` lead onward to point2, one more dealt
// each frame. A role whose list has run dry is skipped.
class PocketDimension : public engine::Component {
public:
    using Passage = engine::Handle<world::PocketDimensionTrigger>;
    std::vector<Passage> triggers, triggers2;
    engine::Handle<engine::GameObject> point1, point2, point3, trenchPoint, trapPoint;
    // Dealt roles; one already set skips its role.
    bool exit = false, returnPoint = false, arena = false, returnPoint2 = false, arena2 = false, trench = false,
         trap = false;

    void update() override;

    static EventScript script();

private:
    // Draws a passage from the list and takes it out; none from an empty list.
    world::PocketDimensionTrigger* draw(std::vector<Passage>& list);
    void deal(bool& dealt, std::vector<Passage>& list, void (*role)(world::PocketDimensionTrigger&),
              const engine::Handle<engine::GameObject>* destination);
};

}  // namespace events
