/*
 * Turns a scene's level objects into a template file and back into objects. SaveTemplate() gathers
 * the records and cells, encodes them and writes the file; readTemplate() decodes it, and
 * placeRecords() makes catalogue copies from the result. Reading and writing both get their path
 * from templatePath(), so a refused name reaches neither. Format errors are caught here, and
 * callers see only false or an empty optional.
 */
#include "customrooms/editor/template_files.hpp"

#include <cmath>

#include "content/lookup/resources_manager.hpp"
#include "customrooms/level_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/serial/stream_limits.hpp"
#include "save/records/level_codec.hpp"
#include "engine/serial/shown_text.hpp"

namespace customrooms {

namespace {

constexpr std::string_view kExtension = ".MT";

// One NaN or infinite number rejects the record, before it can reach normalized() or a transform.
bool finitePose(const save::SaveableLevelObject& r) {
    for (float v : {r.posX, r.posY, r.posZ, r.rotX, r.rotY, r.rotZ, r.rotW})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::string templateFileName(const std::string& name) {
    return engine::text::endsWith(name, kExtension) ? name : name + std::string(kExtension);
}

std::optional<std::filesystem::path> templatePath(const std::string& name, std::string* error) {
    const std::string file = templateFileName(name);
    // The name is checked with its ending on, as it would stand on disk, and before the folder is
    // made.
    if (!engine::files::isSafeFileName(file)) {
        if (error) *error = "\"" + name + "\" cannot be the name of a template file";
        return std::nullopt;
    }
    const auto folder = engine::DataFolder::path() / "templates";
    if (!engine::files::createFolder(folder)) {
        if (error) *error = "the templates folder " + folder.string() + " could not be made";
        return std::nullopt;
    }
    return folder / file;
}

bool SaveTemplate(engine::World& world, const std::string& name, const std::vector<save::ME_RoomData>& cells) {
    std::string error;
    // A refused name does not return here: path is tested before writing, and error already holds
    // the reason for the log line at the end.
    const auto path = templatePath(name, &error);
    save::LevelSaveable level;
    // Makes the list present even when the scene has no objects, so an empty layout is an empty
    // list and not a missing one.
    level.ots_list.emplace();
    for (const LevelObject* object : world.findObjectsOfType<LevelObject>())
        if (!object->destroyPending()) level.ots_list->push_back(object->GetSaveObject());
    level.MapEditor_RoomData = cells;
    try {
        // The level is encoded in full before writeFileAtomic() is entered, so a FormatError
        // leaves an existing file untouched.
        if (path && engine::files::writeFileAtomic(*path, save::writeLevel(level), &error)) {
            engine::logDebug(templateFileName(name) + " template created.");
            return true;
        }
    } catch (const save::FormatError& e) {
        error = e.what();
    }
    engine::logError("The template " + templateFileName(name) + " was not saved: " + error);
    return false;
}

std::optional<save::LevelSaveable> readTemplate(const std::string& name) {
    std::string error;
    const auto path = templatePath(name, &error);
    if (!path) {
        engine::logError("The template " + name + " cannot be opened: " + error);
        return std::nullopt;
    }
    // A missing file gives no log line here; playTemplate() logs its own.
    if (!engine::files::fileExists(*path)) return std::nullopt;
    const engine::files::ReadResult read = engine::files::readFile(*path, engine::serial::limits::kMaxStreamBytes);
    try {
        if (read.bytes) return save::readLevel(*read.bytes);
        error = read.error;
    } catch (const save::FormatError& e) {
        error = e.what();
    }
    engine::logError("The template " + path->filename().string() + " is not a template the editor can read: " + error);
    return std::nullopt;
}

// Uses only the id and pose of a record. Order is kept, but skipped records leave no gap, so an
// index into the result need not match the one in ots_list.
std::vector<engine::GameObject*> placeRecords(engine::World& world, const save::LevelSaveable& level, engine::Transform* parent) {
    std::vector<engine::GameObject*> placed;
    if (!level.ots_list) return placed;
    const auto* catalogue = world.findObjectOfType<content::ResourcesManager>();
    for (const save::SaveableLevelObject& record : *level.ots_list) {
        const std::string id = record.id.value_or("");
        // Without a catalogue in the scene each record is skipped with a warning and the result is
        // empty.
        engine::TemplatePtr templ = catalogue ? catalogue->GetObject(id) : nullptr;
        if (!templ || !finitePose(record)) {
            engine::logWarning("The template's object " + engine::serial::quoted(id) + " is left out: " +
                               (templ ? "its pose is not a pose" : "the catalogue has no such template"));
            continue;
        }
        // The stored rotation need not have length 1, so it is scaled first: 0, 2, 0, 0 becomes 0,
        // 1, 0, 0.
        placed.push_back(&world.instantiate(templ, {record.posX, record.posY, record.posZ},
                                            engine::Quat{record.rotX, record.rotY, record.rotZ, record.rotW}.normalized(), parent));
    }
    return placed;
}

}  // namespace customrooms
