/*
 * Builds a generated door in two stages. modelOf runs once per template: it works out the frame's
 * boxes, merges them into one mesh and gathers the other meshes and materials. build then
 * assembles each door from that shared, constant model. Sizes are written in world units and pass
 * through own(), which divides by kDoorScale; the root's scale multiplies them back, so a size
 * that skipped own() would come out eight times too large.
 */
#include "builtin/doors/door_template.hpp"

#include <memory>

#include "builtin/rooms/room_geometry.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {
namespace {

// World units into the door's own.
constexpr engine::Vec3 own(engine::Vec3 world) { return world / kDoorScale; }

struct Box {
    engine::Vec3 centre, size;  // world units
};

// Shared by the doors of one template. The frame's boxes stay in world units and are converted
// when the colliders are made, while frameMesh is converted already and must not be scaled again.
struct DoorModel {
    DoorDescription door;
    engine::AnimatorControllerPtr controller;
    std::vector<Box> frame;
    engine::MeshPtr frameMesh;  // in own units
    engine::MaterialPtr frameMaterial;
    engine::MeshPtr leafMesh;
    engine::MaterialPtr leafMaterial;
    engine::MeshPtr buttonMesh;
    engine::MaterialPtr buttonMaterial;
    engine::MaterialPtr deadButtonMaterial;
};

// One mesh of several boxes.
engine::MeshPtr mergedBoxes(const std::vector<Box>& boxes, const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    for (const Box& b : boxes) {
        engine::MeshPtr part = engine::makeBoxMesh(own(b.size));
        // Taken before this box's positions are appended, since each part counts its indices from
        // 0. With 24 vertices already merged, the next part's index 3 becomes 27.
        auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (engine::Vec3 p : part->positions) mesh->positions.push_back(p + own(b.centre));
        mesh->normals.insert(mesh->normals.end(), part->normals.begin(), part->normals.end());
        mesh->uvs.insert(mesh->uvs.end(), part->uvs.begin(), part->uvs.end());
        for (std::uint32_t i : part->indices) mesh->indices.push_back(base + i);
    }
    return mesh;
}

std::shared_ptr<const DoorModel> modelOf(const DoorDescription& door, engine::AnimatorControllerPtr controller,
                                         MaterialLibrary& materials, PropMeshes& meshes) {
    auto m = std::make_shared<DoorModel>();
    m->door = door;
    m->controller = std::move(controller);
    // The posts share equally what the connector leaves beside the passage. Were the connector 3
    // wide, postWidth would be (3 - 2) / 2 = 0.5 and postX 1 + 0.25 = 1.25, so the post at +x
    // would span 1 to 1.5.
    const float postWidth = (kConnectorWidth - kDoorWidth) / 2, d = door.frameDepth;
    const float postX = kDoorWidth / 2 + postWidth / 2, lintel = kConnectorHeight - kDoorHeight;
    m->frame = {{{-postX, kConnectorHeight / 2, 0}, {postWidth, kConnectorHeight, d}},
                {{postX, kConnectorHeight / 2, 0}, {postWidth, kConnectorHeight, d}},
                {{0, kDoorHeight + lintel / 2, 0}, {kDoorWidth, lintel, d}}};
    m->frameMesh = mergedBoxes(m->frame, door.name + "Frame");
    m->frameMaterial = materials.textured(door.frameTexture, door.frameTint);
    // A leaf covers half the passage, 1 by 2.8 world units, which own() turns into 0.125 by 0.35.
    m->leafMesh = meshes.get(PropShape::Box, own({kDoorWidth / 2, kDoorHeight, door.leafThickness}));
    m->leafMaterial = materials.textured(door.leafTexture, door.leafTint);
    m->buttonMesh = meshes.get(PropShape::Box, own({0.22f, 0.32f, 0.06f}));
    m->buttonMaterial = materials.textured(door.buttonTexture);
    m->deadButtonMaterial = materials.plain({0.18f, 0.05f, 0.05f, 1});
    return m;
}

// A push button facing out of one side of the door (side +1 faces +z).
engine::GameObject& addButton(engine::GameObject& root, const DoorModel& m, const char* name, float side) {
    engine::GameObject& button = root.createChild(name);
    // The middle of the post's width. Multiplying both x and z by side gives the two buttons
    // half-turn symmetry, so each is on the same hand for whoever faces it. The 0.03 added to z is
    // half the button's thickness, which sets its back flush with the frame.
    const float x = (kDoorWidth / 2 + (kConnectorWidth - kDoorWidth) / 4) * side;
    button.transform().setLocalPosition(own({x, 1.3f, side * (m.door.frameDepth / 2 + 0.03f)}));
    button.addComponent<devices::testhand>();
    button.addComponent<engine::BoxCollider>().setSize(own({0.26f, 0.36f, 0.08f}));
    for (const char* part : {"Mesh1", "Mesh2"}) {
        engine::GameObject& face = button.createChild(part);
        auto& r = face.addComponent<engine::MeshRenderer>();
        r.mesh = m.buttonMesh;
        bool working = std::string_view(part) == "Mesh1";
        r.setMaterial(working ? m.buttonMaterial : m.deadButtonMaterial);
        // The dead button shows only once the door is made inert. It sits a little
        // behind and inside the working one, so that the culling switching its renderer on
        // near the player leaves it hidden while the working button is there.
        if (!working) {
            r.setEnabled(false);
            // For side +1 the dead button's front lies at 0.0288 - 0.01 = 0.0188 from the centre,
            // behind the working one's at 0.03.
            face.transform().setLocalPosition(own({0, 0, -side * 0.01f}));
            face.transform().setLocalScale(engine::Vec3::one() * 0.96f);
        }
    }
    return button;
}

void build(engine::GameObject& root, const DoorModel& m) {
    root.transform().setLocalScale(engine::Vec3::one() * kDoorScale);
    auto& record = root.addComponent<devices::DoorScript>();
    auto& sound = root.addComponent<engine::AudioSource>();
    sound.setSpatialBlend(1.0f);
    sound.setMaxDistance(25.0f);

    engine::GameObject& frame = root.createChild("Frame");
    auto& fr = frame.addComponent<engine::MeshRenderer>();
    fr.mesh = m.frameMesh;
    fr.setMaterial(m.frameMaterial);
    // One collider per box leaves the passage open; a single box around the merged mesh would
    // close it.
    for (const Box& b : m.frame) {
        auto& c = frame.addComponent<engine::BoxCollider>();
        c.setCenter(own(b.centre));
        c.setSize(own(b.size));
    }

    // The leaves stand where the controller's clips put them, from the moment the door wakes.
    root.addComponent<engine::Animator>().setController(m.controller);
    for (const char* name : {"Door1", "Door2"}) {
        engine::GameObject& leaf = root.createChild(name);
        auto& lr = leaf.addComponent<engine::MeshRenderer>();
        lr.mesh = m.leafMesh;
        lr.setMaterial(m.leafMaterial);
        leaf.addComponent<engine::BoxCollider>().setSize(own({kDoorWidth / 2, kDoorHeight, m.door.leafThickness}));
    }

    // Both buttons have to exist before the search that ends this function, which is where they
    // get their door.
    engine::GameObject& front = addButton(root, m, "Button", 1.0f);
    addButton(root, m, "Button2", -1.0f);
    record.aud2 = &front.addComponent<engine::AudioSource>();
    // The door record adds its navigation obstacle by its kind when it wakes.
    for (auto* button : root.getComponentsInChildren<devices::testhand>(true)) button->door = &record;
}

}  // namespace

engine::TemplatePtr makeDoorTemplate(const DoorDescription& door, engine::AnimatorControllerPtr controller,
                                     MaterialLibrary& materials, PropMeshes& meshes) {
    // Made here and not in the lambda, so that doors share meshes and materials; the lambda's
    // shared_ptr keeps the model alive as long as the template needs it.
    std::shared_ptr<const DoorModel> model = modelOf(door, std::move(controller), materials, meshes);
    return engine::makeTemplate(door.name, [model](engine::GameObject& root) { build(root, *model); });
}

}  // namespace builtin
