/*
 * Builds the map editor's scene in code and offers a menu button that loads it. Registration only
 * stores the builder; the objects come into being when the scene is loaded. The builder sets up
 * light and the room catalogue first, then the ground, the ME_Grid component with its camera and
 * marker, and last the canvas. The widgets reach the editor through member pointers: fields write
 * its strings, and buttons call its methods, which work on those strings.
 */
#include "customrooms/editor/editor_scene.hpp"

#include "content/lookup/builtin_content.hpp"
#include "content/lookup/resources_manager.hpp"
#include "customrooms/editor/editor_camera.hpp"
#include "customrooms/editor/me_grid.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/screen_widgets.hpp"

namespace customrooms {

namespace {

// Registration and the menu button must use the same name, or the button would ask for a scene
// nobody registered.
constexpr const char* kScene = "MapEditor";
constexpr const char* kFirstRoom = "room2_lcz_a";
constexpr const char* kFirstTemplate = "template";
constexpr float kGroundSize = 2000;
constexpr float kCameraHeight = 90;

// Makes a new material on each call, so changing one object's colour leaves the others alone.
engine::MaterialPtr flat(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    return material;
}

// What the pointer's ray meets where no room stands yet.
void addGround(engine::World& world) {
    auto& ground = world.createObject("Ground");
    // The box is 1 unit high, so centring it at -0.5 puts its top at height 0, where the pointer's
    // ray lands.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({kGroundSize, 1, kGroundSize});
    auto& floor = ground.createChild("Floor");
    // Ends up at height -0.01, just under the collider's top, so that surfaces drawn at height 0
    // cover it instead of flickering against it.
    floor.transform().setLocalPosition({0, 0.49f, 0});
    auto& renderer = floor.addComponent<engine::MeshRenderer>();
    renderer.mesh = engine::makePlaneMesh(kGroundSize, kGroundSize);
    renderer.setMaterial(flat({0.12f, 0.12f, 0.13f, 1}));
}

engine::Camera& addCamera(engine::World& world) {
    auto& eye = world.createObject("EditorCamera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, kCameraHeight, 0});
    // Pitched by 90 degrees to look straight down on the grid.
    eye.transform().setEulerAngles({90, 0, 0});
    eye.addComponent<EditorCamera>();
    auto& camera = eye.addComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    return camera;
}

void addButton(engine::GameObject& canvas, const char* name, const char* label, engine::Vec2 at, ME_Grid& editor,
               void (ME_Grid::*action)()) {
    // The click holds a handle instead of the reference, so that a click after the editor is gone
    // does nothing.
    engine::Handle<ME_Grid> target = &editor;
    frontend::screenButton(
        canvas, name, label, at, [target, action] {
            if (target) (target.get()->*action)();
        },
        {170, 40});
}

// A text the editor reads when a button asks for it, typed into a field.
void addField(engine::GameObject& canvas, const char* name, const char* label, engine::Vec2 at, ME_Grid& editor,
              std::string ME_Grid::*bound) {
    // The label sits 28 units above its field: for a field at 300 it is at 328.
    frontend::lightText(canvas, (std::string(name) + "Label").c_str(), label, {at.x, at.y + 28}, {200, 20}, 14);
    auto& field = engine::ui::createInputField(canvas, name, at, {200, 36});
    // The field copies the editor's string once, here. A later change made to the string by code
    // does not show in the field.
    field.setText(editor.*bound);
    engine::Handle<ME_Grid> target = &editor;
    // Text reaches the editor when editing ends, not with each key, so a half-typed name is never
    // stored.
    field.onEndEdit.addListener([target, bound](const std::string& text) {
        if (target) target.get()->*bound = text;
    });
}

void buildMapEditor(engine::World& world) {
    if (auto* settings = world.system<engine::RenderSettings>()) {
        // The editor's copies carry no lights of their own.
        settings->ambientLight = {0.8f, 0.8f, 0.8f, 1};
        settings->fog = false;
    }
    auto& catalogue = world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
    // Comes before LoadRooms so that the rooms are loaded into a configured catalogue. A world
    // without built-in content skips this step, and LoadRooms runs all the same.
    if (const auto* builtIn = world.find<content::BuiltinContent>()) builtIn->configure(catalogue);
    catalogue.LoadRooms();
    addGround(world);

    auto& editorObject = world.createObject("MapEditor");
    auto& editor = editorObject.addComponent<ME_Grid>();
    // Both names must be set before the fields are made below, since addField takes its first text
    // from them.
    editor.RoomName = kFirstRoom;
    editor.templateName = kFirstTemplate;
    editor.cam = &addCamera(world);
    auto& marker = editorObject.createChild("Target");
    auto& markerLook = marker.addComponent<engine::MeshRenderer>();
    markerLook.mesh = engine::makeBoxMesh({1, 0.2f, 1});
    markerLook.setMaterial(flat({0.9f, 0.2f, 0.1f, 1}));
    editor.Target = &marker;

    auto& canvas = engine::ui::createCanvas(world, "EditorCanvas").gameObject();
    addField(canvas, "TemplateName", "Template", {-500, 300}, editor, &ME_Grid::templateName);
    addField(canvas, "RoomName", "Room", {-500, 220}, editor, &ME_Grid::RoomName);
    addButton(canvas, "ChangeRoom", "Change room", {-500, 160}, editor, &ME_Grid::ChangeRoom);
    addButton(canvas, "Save", "Save", {-500, 100}, editor, &ME_Grid::Save);
    addButton(canvas, "Open", "Open", {-500, 50}, editor, &ME_Grid::LoadTemplate);
    addButton(canvas, "SaveAndPlay", "Save and play", {-500, 0}, editor, &ME_Grid::SaveAndPlay);
    addButton(canvas, "Play", "Play", {-500, -50}, editor, &ME_Grid::StartGame);
}

}  // namespace

void registerEditorScene(engine::World& world) { world.registerScene(kScene, buildMapEditor); }

// Looks the menu's canvas up by name, so it must be called after that canvas is built; without one
// it adds nothing. The click keeps a plain pointer to the world, which must therefore outlive the
// button.
void addMapEditorButton(engine::World& world) {
    engine::GameObject* canvas = world.find("MenuCanvas");
    if (!canvas) return;
    engine::World* w = &world;
    frontend::screenButton(*canvas, "MapEditorButton", "Map editor", {-520, -300}, [w] { w->loadScene(kScene); }, {200, 44});
}

}  // namespace customrooms
