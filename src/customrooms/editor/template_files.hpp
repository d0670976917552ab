#pragma once
// Map-editor templates: one level record per file in the data folder's
// "templates" folder, named after the template with ".MT", written and read
// through the save files' codec. A template holds only the level objects and
// the editor's taken cells; everything else in its record stays at its default.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/template.hpp"
#include "engine/core/transform.hpp"
#include "save/records/save_records.hpp"

namespace engine {
class World;
}

namespace customrooms {

// The file name of a template: the name with ".MT" unless it ends so already.
std::string templateFileName(const std::string& name);
// The template's path, making the templates folder when it is missing; none,
// with the reason, for a name that cannot be a single file name.
std::optional<std::filesystem::path> templatePath(const std::string& name, std::string* error);

// Writes one record per active level object of the scene, in scene order, and the
// editor's cells, replacing any file of that name whole or not at all. False, logged, when nothing was written.
bool SaveTemplate(engine::World& world, const std::string& name, const std::vector<save::ME_RoomData>& cells);

// The template's record; none when there is no such file, and none with a
// logged reason when it does not read as a level record.
std::optional<save::LevelSaveable> readTemplate(const std::string& name);

// A copy of the catalogue template of each record, at its saved world pose,
// under `parent`; records whose template the catalogue lacks, or whose pose is
// no pose, are passed over with a log line.
std::vector<engine::GameObject*> placeRecords(engine::World& world, const save::LevelSaveable& level, engine::Transform* parent);

}  // namespace customrooms
