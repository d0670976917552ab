#pragma once
// The scene names of a room file's objects: the editor and the scripts know
// a child by them.
#include <optional>
#include <string>

#include "customrooms/room_file.hpp"

namespace customrooms {

// The child's name from its type and settings: "Tool(label)", "Trigger(label)",
// "DoorGenerator(kind)" or "TransparentWall(label)"; none for a type no room
// object has, or for settings too short for the name.
std::optional<std::string> objectName(const ObjectRecord& record);

// The room a file holds: the last piece of its path (split at "/", else at
// "\") with every ".rt" removed, so "hall.rtx.rt" holds the room "hallx".
std::string roomNameOfPath(const std::string& path);

}  // namespace customrooms
