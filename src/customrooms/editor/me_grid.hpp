#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"
#include "save/records/save_records.hpp"

namespace engine {
class Camera;
}

namespace customrooms {

class LevelObject;

// The map editor: lays copies of one catalogue room on a grid of cells under
// its own object, turns and removes them, keeps one record per taken cell, and
// stores, opens and plays the layout as a template. Game time stands still
// while it edits.
class ME_Grid : public engine::Component {
public:
    std::string templateName;
    std::string RoomName;
    engine::TemplatePtr Room;
    engine::Handle<engine::GameObject> Prev;    // the preview of the next room, on the pointer's cell
    engine::Handle<engine::GameObject> Target;  // the marker that follows the pointer
    engine::Vec3 newPos;
    float size = 20.5f;
    std::vector<save::ME_RoomData> UsedPositions;
    bool Cellused = false;  // a press removed a room; the next place waits for the release
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::GameObject> hud;

    // Builds the preview anew from RoomName; catalogue entries that are no rooms keep the current one.
    void ChangeRoom();
    void Save();
    void SaveAndPlay();
    // Plays the template as last saved.
    void StartGame();
    // Replaces the layout by the saved template, once it has been read.
    void LoadTemplate();
    float DistanceToPreview(const LevelObject& object) const;

    void start() override;
    void update() override;

private:
    // The placed room standing in the preview's cell, the nearest if several do; none when none does.
    LevelObject* roomInCell() const;
    bool cellTaken(const save::ME_RoomData& cell) const;
    void place();
    void play(bool saveFirst);
    void trackPointer();
};

// The catalogue entries that are no rooms, which the editor never previews.
bool isNoRoom(const std::string& name);

}  // namespace customrooms
