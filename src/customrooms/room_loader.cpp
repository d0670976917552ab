/*
 * Loads the custom rooms at start-up and hands them out. addRoomLoader puts one loader in the
 * world; its awake lists and sorts the files and passes each to Load, which reads the bytes,
 * parses them, builds the shared meshes and materials and appends a template. LoadedRooms later
 * finds that loader and returns a copy of its list.
 */
#include "customrooms/room_loader.hpp"

#include <algorithm>
#include <map>

#include "content/lookup/load_files.hpp"
#include "customrooms/object_names.hpp"
#include "customrooms/room_build.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "engine/serial/shown_text.hpp"

namespace customrooms {

namespace {

constexpr const char* kLoaderName = "RoomLoader";

// The texture a room file names: among the built-in materials the last whose
// texture name holds it, or the active mod's first texture that holds it. A
// name is only ever matched against loaded textures, never opened as a file.
engine::TexturePtr textureNamed(const content::LoadFiles* content, const std::string& name) {
    // Without loaded content the room still builds, with materials that have no texture.
    if (!content) return nullptr;
    if (!content->original) return content->GetTex(name);
    engine::TexturePtr found;
    for (const content::GameTextures& record : content->materials)
        if (engine::text::contains(record.textureName, name) && !record.materials.empty() && record.materials.front())
            found = record.materials.front()->mainTexture;
    return found;
}

// Only warns; the room still loads. The parser has refused generators with fewer than two
// settings, so settings[1] exists here.
void noteDoorKinds(const std::string& room, const RoomFile& file) {
    for (const ObjectRecord& object : file.objects)
        if (object.type == "DOORGENERATOR" && object.settings[1] != "1" && object.settings[1] != "2")
            engine::logWarning("The door generator " + engine::serial::quoted(object.objectId) + " of the custom room " +
                               room + " asks for the door kind " + engine::serial::quoted(object.settings[1]) +
                               "; doors come in kinds 1 and 2, so none stands there");
}

}  // namespace

void RoomLoader::awake() {
    world().keepOnLoad(gameObject());
    const auto folder = engine::DataFolder::path() / "rooms";
    if (!engine::files::createFolder(folder)) {
        engine::logError("The custom room folder " + folder.string() + " could not be made; no custom rooms are loaded");
        return;
    }
    // The platform lists files in no fixed order: sorted, the same files always give the same rooms.
    std::vector<std::string> names = engine::files::listFiles(folder, ".rt");
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) pathes.push_back((folder / name).string());

    // This map serves the warning alone: both templates stay in rooms. Files a.rt and a.rt.rt, for
    // one, both give the room a.
    std::map<std::string, std::string> fileOfRoom;
    for (const std::string& path : pathes) {
        if (!Load(path)) continue;
        const std::string room = rooms.back()->name;
        if (auto [it, fresh] = fileOfRoom.emplace(room, path); !fresh) {
            engine::logWarning("The room files " + it->second + " and " + path + " both hold the room " + room +
                               "; the later one takes its place");
            it->second = path;
        }
    }
}

// The template is appended only after the reading and building have worked, so a refused file
// leaves rooms as it was. The catch takes any std::exception, so running out of memory while
// building one room costs just that room.
bool RoomLoader::Load(const std::string& path) {
    const std::string name = roomNameOfPath(path);
    const engine::files::ReadResult read = engine::files::readFile(path, limits::kMaxFileBytes);
    if (!read.bytes) {
        engine::logError("The room file " + path + " could not be read: " + read.error);
        return false;
    }
    try {
        RoomFile file = readRoomFile(*read.bytes);
        engine::logDebug("Room Save version: " + engine::text::formatInt(file.version));
        noteDoorKinds(name, file);
        const auto* content = world().findObjectOfType<content::LoadFiles>();
        // The file is moved away here, so its version and door kinds are looked at before.
        // Textures are looked up once, now, and shared by the copies of the room.
        auto built = buildRoom(std::move(file), [content](const std::string& t) { return textureNamed(content, t); });
        rooms.push_back(roomTemplate(name, std::move(built)));
    } catch (const std::exception& e) {
        engine::logError("The room file " + path + " is not a room the game can build, so it is left out: " + e.what());
        return false;
    }
    engine::logDebug("Room Loaded succesfully");
    return true;
}

std::optional<std::vector<engine::TemplatePtr>> LoadedRooms::rooms(engine::World& world) const {
    const RoomLoader* loader = world.findObjectOfType<RoomLoader>(true);
    // A loader about to be destroyed counts as gone. No value means no loader, while a loader that
    // found nothing gives an empty list.
    if (!loader || loader->destroyPending()) return std::nullopt;
    return loader->rooms;
}

void addRoomLoader(engine::World& world) {
    // A second loader would read the whole folder again into a list of its own.
    if (world.findObjectOfType<RoomLoader>(true)) return;
    world.createObject(kLoaderName).addComponent<RoomLoader>();
}

}  // namespace customrooms
