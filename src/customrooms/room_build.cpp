/*
 * Turns room records into scene objects. The records and the meshes made by meshOf are shared by
 * the copies of a room, while the function held by roomTemplate runs for each copy and gives it
 * fresh children and script entries. Mesh children come first, then object children, and scripted
 * ones join the RoomTemplate's list in that order, which is the order a script pass runs them.
 */
#include "customrooms/room_build.hpp"

#include "customrooms/level_object.hpp"
#include "customrooms/object_names.hpp"
#include "customrooms/room_template.hpp"
#include "customrooms/save_object.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"

namespace customrooms {

namespace {

// A plain mesh gets only its look, collider and type, and returns before it joins the room's list,
// so no script id reaches it.
void addMesh(engine::GameObject& room, RoomTemplate& rt, const BuiltRoom& built, std::size_t i) {
    const MeshRecord& record = built.file.meshes[i];
    // The number counts every mesh record: plain, scripted, plain gives ROOMMESH0 and ROOMMESH2
    // around the scripted one.
    engine::GameObject& child = room.createChild(record.scripted ? record.objectId : "ROOMMESH" + std::to_string(i));
    auto& renderer = child.addComponent<engine::MeshRenderer>();
    renderer.mesh = built.meshes[i];
    renderer.setMaterial(built.materials[i]);
    auto& collider = child.addComponent<engine::MeshCollider>();
    collider.setSharedMesh(built.meshes[i]);
    auto& object = child.addComponent<SaveObject>();
    if (!record.scripted) {
        object.type = "ROOMMESH";
        return;
    }
    collider.setConvex(true);
    object.rt = &rt;
    object.ObjectID = record.objectId;
    object.type = "OBJECT";
    object.settings = record.settings;
    rt.add(object);
    object.Init();
    child.transform().setLocalPosition(record.position);
}

void addObject(engine::GameObject& room, RoomTemplate& rt, const ObjectRecord& record) {
    engine::GameObject& child = room.createChild(objectName(record).value_or(record.type));
    // The pose is set before Init, which reads it to cancel a door generator's turn and scale.
    child.transform().setLocalPosition(record.position);
    child.transform().setLocalEulerAngles(record.rotation);
    child.transform().setLocalScale(record.scale);
    auto& object = child.addComponent<SaveObject>();
    object.rt = &rt;
    object.ObjectID = record.objectId;
    object.type = record.type;
    object.settings = record.settings;
    rt.add(object);
    object.Init();
}

}  // namespace

engine::MeshPtr meshOf(const MeshRecord& record) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = record.scripted ? record.objectId : "ROOMMESH";
    mesh->positions = record.vertices;
    mesh->normals = record.normals;
    mesh->uvs = record.uv;
    mesh->indices = record.indices;
    return mesh;
}

// The lambda holds its own share of the room, so the records last as long as the template.
engine::TemplatePtr roomTemplate(std::string name, std::shared_ptr<const BuiltRoom> room) {
    return engine::makeTemplate(std::move(name), [room](engine::GameObject& root) {
        // A save re-creates what carries a level object: without one a custom room would be lost on a load.
        root.addComponent<LevelObject>().room = true;
        auto& rt = root.addComponent<RoomTemplate>();
        for (std::size_t i = 0; i < room->file.meshes.size(); ++i) addMesh(root, rt, *room, i);
        for (const ObjectRecord& record : room->file.objects) addObject(root, rt, record);
    });
}

}  // namespace customrooms
