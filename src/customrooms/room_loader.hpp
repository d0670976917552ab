#pragma once
#include <string>
#include <vector>

#include "customrooms/api/custom_room_port.hpp"
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace customrooms {

// Reads every room file of the data folder's "rooms" folder when it wakes, in
// sorted order, and keeps the rooms they hold, as templates, across scene
// loads. A file that cannot be read or is not a sound room is refused alone,
// with a line in the log; the others load all the same.
class RoomLoader : public engine::Component {
public:
    std::vector<std::string> pathes;         // the room files found, sorted
    std::vector<engine::TemplatePtr> rooms;  // one per file read, in that order

    // Reads one file into a template appended to rooms; false, logged, when it is refused.
    bool Load(const std::string& path);

    void awake() override;
};

// The loaded rooms, for the template catalogue: those of the scene's loader,
// none when there is no loader (a mod's start destroys it).
class LoadedRooms : public content::CustomRoomPort {
public:
    std::optional<std::vector<engine::TemplatePtr>> rooms(engine::World& world) const override;
};

// The loader of the start-up scene, unless one already lives.
void addRoomLoader(engine::World& world);

}  // namespace customrooms
