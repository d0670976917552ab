#pragma once
// A room file made into a template: every placed copy is built afresh from the
// records, so its script ids, its room and its objects are its own, and the
// loaded room itself never stands in a scene.
#include <memory>
#include <string>
#include <vector>

#include "customrooms/room_file.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/template.hpp"

namespace customrooms {

// What every copy of one room shares: the records, and one mesh and one
// material per mesh record.
struct BuiltRoom {
    RoomFile file;
    std::vector<engine::MeshPtr> meshes;
    std::vector<engine::MaterialPtr> materials;
};

// The meshes of the records, and a material for each with the texture the
// lookup gives its texture name (none when it gives none).
template <class TextureLookup>
std::shared_ptr<const BuiltRoom> buildRoom(RoomFile file, TextureLookup&& textureOf);

engine::MeshPtr meshOf(const MeshRecord& record);

// The template of a room: its root carries the room's RoomTemplate and a
// LevelObject marking it a placed room; one child per mesh record, then one per
// object record.
engine::TemplatePtr roomTemplate(std::string name, std::shared_ptr<const BuiltRoom> room);

template <class TextureLookup>
std::shared_ptr<const BuiltRoom> buildRoom(RoomFile file, TextureLookup&& textureOf) {
    auto room = std::make_shared<BuiltRoom>();
    for (const MeshRecord& record : file.meshes) {
        room->meshes.push_back(meshOf(record));
        auto material = std::make_shared<engine::Material>();
        material->name = record.textureName;
        material->mainTexture = textureOf(record.textureName);
        room->materials.push_back(std::move(material));
    }
    room->file = std::move(file);
    return room;
}

}  // namespace customrooms
