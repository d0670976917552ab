/*
 * Deals roles at random to the passages of the pocket dimension. Two groups are drawn from: the
 * second gives a return point and an arena, the main one an exit, an arena, a return point, a
 * trench and a trap. Main passages left after that lead onward to point2, one per update. A drawn
 * passage leaves its list, so none is dealt twice, and the component removes itself once both
 * lists are used up.
 */
#include "events/pocket_dimension.hpp"

#include <string>

#include "engine/core/engine.hpp"

namespace events {
namespace {

// trench and trap are not cleared here; asTrench() and asTrap() set both of them, and the other
// roles leave them as they are.
void clearRoles(world::PocketDimensionTrigger& t) { t.next = t.arena = t.returnPoint = t.exit = false; }
void asReturnPoint(world::PocketDimensionTrigger& t) { clearRoles(t), t.returnPoint = true; }
void asArena(world::PocketDimensionTrigger& t) { clearRoles(t), t.arena = true; }
void asExit(world::PocketDimensionTrigger& t) { clearRoles(t), t.exit = true; }
void asTrench(world::PocketDimensionTrigger& t) { clearRoles(t), t.trench = true, t.trap = false; }
void asTrap(world::PocketDimensionTrigger& t) { clearRoles(t), t.trench = false, t.trap = true; }

}  // namespace

world::PocketDimensionTrigger* PocketDimension::draw(std::vector<Passage>& list) {
    // A destroyed passage can't take a role: it leaves the list without a draw.
    std::erase_if(list, [](const Passage& p) { return !p; });
    if (list.empty()) return nullptr;
    const auto at = static_cast<std::size_t>(world().random().range(0, static_cast<int>(list.size())));
    // Taken before the erase, which moves later entries into this place. The list holds only
    // handles, so the passage itself stays.
    world::PocketDimensionTrigger* drawn = list[at].get();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return drawn;
}

void PocketDimension::deal(bool& dealt, std::vector<Passage>& list, void (*role)(world::PocketDimensionTrigger&),
                           const engine::Handle<engine::GameObject>* destination) {
    if (dealt) return;
    // Marked even when the draw finds nothing, so a role is tried once and not again in later
    // frames.
    dealt = true;
    world::PocketDimensionTrigger* passage = draw(list);
    if (!passage) return;
    role(*passage);
    if (destination) passage->point = *destination;
}

void PocketDimension::update() {
    // The order decides who goes without in a short list: with three main passages the exit, the
    // arena and the return point are dealt, and the trench and the trap are not.
    deal(returnPoint2, triggers2, asReturnPoint, &point1);
    deal(arena2, triggers2, asArena, &point3);
    deal(exit, triggers, asExit, nullptr);
    deal(arena, triggers, asArena, &point3);
    deal(returnPoint, triggers, asReturnPoint, &point1);
    deal(trench, triggers, asTrench, &trenchPoint);
    deal(trap, triggers, asTrap, &trapPoint);
    // With eight main and two side passages, the first update deals all seven roles and one onward
    // passage, the next two updates take the remaining two, and the fourth finds both lists empty
    // and removes the component.
    if (world::PocketDimensionTrigger* onward = draw(triggers)) {
        onward->next = true;
        onward->point = point2;
    } else if (triggers2.empty()) {
        world().destroy(*this);
    }
}

EventScript PocketDimension::script() {
    return {false, [](engine::GameObject& host, engine::GameObject&) {
                // The parts must be numbered from 1 without a gap, because the search ends at the
                // first missing name: with Passage1, Passage2 and Passage4, the last is not found.
                auto& pd = host.addComponent<PocketDimension>();
                // Passage1..: the main group; Side1..: the second group.
                for (auto [list, stem] : {std::pair{&pd.triggers, "Passage"}, {&pd.triggers2, "Side"}})
                    for (int i = 1; engine::GameObject* o = partOf(host, stem + std::to_string(i)); ++i)
                        list->push_back(&o->addComponent<world::PocketDimensionTrigger>());
                pd.point1 = partOf(host, "Point1");
                pd.point2 = partOf(host, "Point2");
                pd.point3 = partOf(host, "Point3");
                pd.trenchPoint = partOf(host, "TrenchPoint");
                pd.trapPoint = partOf(host, "TrapPoint");
            }};
}

}  // namespace events
