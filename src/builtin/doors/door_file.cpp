// The "doors" kind: doors.json, the ordinary door first; each door's controller
// comes from the animations read before.
#include "builtin/animations/animation_description.hpp"
#include "builtin/doors/door_template.hpp"

namespace builtin {

// Appends the templates in file order, so the ordinary door's comes before the other's. A failure
// does not undo earlier work: if the second door names an unknown controller, the first door's
// template is already in built when this returns false.
bool buildDoors(const DescriptionSource& source, std::vector<engine::TemplatePtr>& built, std::string* error) {
    auto doors = source.parsed("doors.json", parseDoorFile, error);
    if (!doors) return false;
    if (doors->size() != 2)
        return DescriptionSource::fail(error, "doors.json", "there must be two doors, the ordinary one first");
    for (const DoorDescription& door : *doors) {
        engine::AnimatorControllerPtr controller = source.animations.controller(door.controller);
        if (!controller)
            return DescriptionSource::fail(error, "doors.json",
                                           "door " + door.name + " names controller '" + door.controller +
                                               "', which animations.json does not describe");
        // The controller is moved only after the null check, and each pass looks up its own.
        built.push_back(makeDoorTemplate(door, std::move(controller), source.materials, source.meshes));
    }
    return true;
}

}  // namespace builtin
