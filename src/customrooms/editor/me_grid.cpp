/*
 * Runs the map editor's grid: each frame update() acts on the mouse buttons first and then moves
 * the preview, so a press applies to the cell the preview has stood on since the frame before. The
 * preview's local position is the current cell, against which both the records in UsedPositions
 * and the placed rooms are matched. Those two describe the same layout, so placing, removing and
 * loading change them together. Saving, loading and playing go through the template functions,
 * which work on the scene's level objects and on UsedPositions.
 */
#include "customrooms/editor/me_grid.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "content/lookup/resources_manager.hpp"
#include "customrooms/editor/template_files.hpp"
#include "customrooms/editor/template_play.hpp"
#include "customrooms/level_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/ui_system.hpp"

namespace customrooms {

namespace {

constexpr std::array<std::string_view, 14> kNoRooms{"173",  "FPSController", "106",        "key1",        "key2",
                                                    "key3", "key4",          "key5",       "key6",        "mastercard",
                                                    "playingcard", "hazmat", "DoorPrefab", "Door2Prefab"};
// Compared with a squared distance, so two points match when they are less than 0.00001 units
// apart.
constexpr float kSameSpot = 1e-10f;

bool samePoint(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSameSpot;
}

// The point is put at local y 0, so a cell can match the preview only while the preview stands at
// that height too.
engine::Vec3 pointOf(const save::ME_RoomData& cell) { return {cell.posx, 0, cell.posz}; }

void removeLights(engine::World& world, engine::GameObject& root) {
    for (engine::Light* light : root.getComponentsInChildren<engine::Light>(true)) world.destroy(*light);
}

// Rounds down, also below zero: with size 20.5 a value of 30 gives 20.5 and -3 gives -20.5, where
// cutting off the fraction would give 0 and make the cell around the origin twice as wide.
float snapped(float value, float size) { return std::floor(value / size) * size; }

}  // namespace

bool isNoRoom(const std::string& name) {
    for (std::string_view listed : kNoRooms)
        if (name == listed) return true;
    return false;
}

void ME_Grid::start() {
    ChangeRoom();
    // At scale 0 the game-time delay in LevelObject::start() does not run out, so rooms get no
    // room id or decals during editing. play() sets the scale back to 1.
    world().setTimeScale(0);
}

void ME_Grid::ChangeRoom() {
    if (isNoRoom(RoomName)) return;
    engine::World& w = world();
    if (engine::GameObject* old = Prev.get()) w.destroy(*old);
    Prev = nullptr;
    const auto* catalogue = w.findObjectOfType<content::ResourcesManager>();
    Room = catalogue ? catalogue->GetObject(RoomName) : nullptr;
    // An unknown name leaves neither Room nor preview, and presses then change nothing until a
    // name the catalogue knows is chosen.
    if (!Room) return;
    // A child of this object like the placed rooms, so that their local positions can be compared.
    engine::GameObject& preview = w.instantiate(Room, transform().position(), transform().rotation(), &transform());
    removeLights(w, preview);
    // The preview is never saved and never taken for a placed room.
    if (auto* identity = preview.getComponent<LevelObject>()) w.destroy(*identity);
    Prev = &preview;
}

float ME_Grid::DistanceToPreview(const LevelObject& object) const {
    const engine::GameObject* preview = Prev.get();
    const engine::Vec3 from = preview ? preview->transform().localPosition() : engine::Vec3{};
    return engine::distance(from, object.transform().localPosition());
}

LevelObject* ME_Grid::roomInCell() const {
    // Only the editor's own rooms, and only one standing in the cell: a press never takes
    // whatever else in the scene happens to be nearest.
    const engine::GameObject* preview = Prev.get();
    if (!preview) return nullptr;
    LevelObject* nearest = nullptr;
    for (LevelObject* object : world().findObjectsOfType<LevelObject>()) {
        // Rooms marked for destruction can still be found. The parent check also matters for the
        // next line, as local positions compare only between children of one parent.
        if (object->destroyPending() || object->transform().parent() != &transform()) continue;
        if (!samePoint(object->transform().localPosition(), preview->transform().localPosition())) continue;
        if (!nearest || DistanceToPreview(*object) < DistanceToPreview(*nearest)) nearest = object;
    }
    return nearest;
}

bool ME_Grid::cellTaken(const save::ME_RoomData& cell) const {
    const engine::GameObject* preview = Prev.get();
    return preview && samePoint(pointOf(cell), preview->transform().localPosition());
}

void ME_Grid::update() {
    const auto* input = world().system<engine::Input>();
    if (!input) return;
    const auto* ui = world().system<engine::ui::UiSystem>();
    // A press on the editor's buttons is the button's, not the grid's.
    const bool onButtons = ui && ui->isPointerOverUi();
    // Button 1 turns the room a quarter turn about the vertical axis. The turn is held by the room
    // itself and reaches the file through GetSaveObject(), so UsedPositions stays as it is.
    if (input->getMouseButtonDown(1) && !onButtons)
        for (const save::ME_RoomData& cell : UsedPositions)
            if (cellTaken(cell))
                if (LevelObject* room = roomInCell()) room->transform().rotate({0, 90, 0});
    // The release is handled before the press, so a press in the same frame starts with the flag
    // cleared.
    if (Cellused && input->getMouseButtonUp(0)) Cellused = false;
    if (input->getMouseButtonDown(0) && !onButtons) {
        for (auto cell = UsedPositions.begin(); cell != UsedPositions.end(); ++cell) {
            if (!cellTaken(*cell)) continue;
            Cellused = true;
            if (LevelObject* room = roomInCell()) world().destroy(room->gameObject());
            // The record goes even when no room was found in the cell. Erasing invalidates the
            // iterator, so the loop must end right after it.
            UsedPositions.erase(cell);
            break;
        }
        if (!Cellused) place();
    }
    trackPointer();
    // Rounds the marker's position down to its cell. newPos.y is left alone, and without a marker
    // the preview keeps its last cell.
    newPos.x = Target ? snapped(Target->transform().localPosition().x, size) : newPos.x;
    newPos.z = Target ? snapped(Target->transform().localPosition().z, size) : newPos.z;
    if (engine::GameObject* preview = Prev.get()) preview->transform().setLocalPosition(newPos);
}

// Does not check whether the cell is free: update() calls it only when no record matched the
// preview's cell.
void ME_Grid::place() {
    engine::GameObject* preview = Prev.get();
    if (!preview || !Room) return;
    engine::World& w = world();
    // Unlike the preview, the copy keeps its template's LevelObject, by which roomInCell() and
    // SaveTemplate() find it.
    engine::GameObject& copy = w.instantiate(Room, preview->transform().position(), engine::Quat::identity(), &transform());
    removeLights(w, copy);
    const engine::Vec3 at = preview->transform().localPosition();
    UsedPositions.push_back({at.x, at.z});
}

void ME_Grid::trackPointer() {
    const auto* input = world().system<engine::Input>();
    engine::Camera* camera = cam.get();
    engine::GameObject* marker = Target.get();
    if (!input || !camera || !marker) return;
    const engine::Vec2 pointer = input->mousePosition();
    const auto hit = engine::physics(world()).raycast(camera->screenPointToRay({pointer.x, pointer.y, 0}));
    // Only x and z come from the hit; the height is this object's own, so pointing at something
    // tall does not lift the marker. Without a hit the marker stays put.
    if (hit) marker->transform().setPosition({hit->point.x, transform().position().y, hit->point.z});
}

void ME_Grid::Save() { SaveTemplate(world(), templateName, UsedPositions); }

void ME_Grid::SaveAndPlay() { play(true); }

void ME_Grid::StartGame() { play(false); }

void ME_Grid::play(bool saveFirst) {
    if (engine::GameObject* preview = Prev.get()) world().destroy(*preview);
    Prev = nullptr;
    // Saving has to come first, because playTemplate() reads the file and not the scene.
    if (saveFirst && !SaveTemplate(world(), templateName, UsedPositions)) return;
    // A template that does not read would start a game without rooms or player: the editor stays.
    if (!playTemplate(world(), templateName)) return;
    if (engine::GameObject* controls = hud.get()) controls->setActive(true);
    world().setTimeScale(1);
    gameObject().setActive(false);
}

void ME_Grid::LoadTemplate() {
    // Read first: a file that is missing or broken leaves the layout as it is.
    const std::optional<save::LevelSaveable> level = readTemplate(templateName);
    if (level) {
        // Clears every level object in the scene, not just the grid's children, before the copies
        // are made, so the new ones are not caught by the loop.
        for (LevelObject* object : world().findObjectsOfType<LevelObject>())
            if (!object->destroyPending()) world().destroy(object->gameObject());
        placeRecords(world(), *level, &transform());
        // Presses reach rooms only through this list, so it must be replaced along with the rooms.
        UsedPositions = level->MapEditor_RoomData.value_or(std::vector<save::ME_RoomData>{});
    }
    ChangeRoom();
}

}  // namespace customrooms
