/*
 * Lists the fields of a room record by name for the engine's field table and adds blank records to
 * objects.
 */
#include "mapgen/cellgrid/rooms.hpp"

#include "engine/core/fields.hpp"

namespace mapgen {

// The names must match the strings in kTemplateValues and kHolderValues, which refer to these
// fields.
void Rooms::describeFields(engine::FieldTable& f) const {
    f.add("x", &Rooms::x).add("y", &Rooms::y).add("z", &Rooms::z).add("angle", &Rooms::angle);
    f.add("roomName", &Rooms::roomName).add("zone", &Rooms::zone).add("Shape", &Rooms::Shape);
    f.add("Commonness", &Rooms::Commonness).add("spawnOnce", &Rooms::spawnOnce).add("Large", &Rooms::Large);
    f.add("DisableOverlapCheck", &Rooms::DisableOverlapCheck).add("obj", &Rooms::obj);
}

engine::Component& Rooms::addBlankTo(engine::GameObject& object) const { return object.addComponent<Rooms>(); }

}  // namespace mapgen
