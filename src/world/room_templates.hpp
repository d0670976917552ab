#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template.hpp"
#include "items/api/drink_cups.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

namespace world {

// The world-state hub of a running game: one on the scene object tagged "Rooms",
// found by type or through that tag. Callers read and write its fields directly.
class RoomTemplates : public engine::Component {
public:
    // The facility's seed; 0 on the scene object draws one when the hub is made.
    int GeneratorSeed = 0;
    std::string roomName;  // the room the player is in
    int PlayerZone = 3;    // its zone: 0 light, 1 heavy, 2 entrance
    bool intro = false;    // the opening before the outbreak runs

    // The grid-walk generator's fields (spawn, checkpoints, the room lists, sp)
    // are its own, on mapgen::GridWalkRooms beside the hub.
    engine::Handle<engine::GameObject> StartGame;

    // The squad's arrival (ntf_spawned, ntfSource, ntfZone) is the squad's own,
    // behind squad::SquadArrivalService.
    // The developer console's fields (console_used and the names it accepts)
    // are its own, on frontend::ConsoleState beside the hub.
    engine::TemplatePtr Door, Door2;

    // The interactive object the on-screen hand points at, or none.
    engine::Handle<engine::GameObject> usehand;
    int UseKeyCard = 0;
    int roomsCount = 0;
    int roomsFounded = 0;
    // The pop-up line.
    engine::Handle<engine::ui::Text> showText;
    // The on-screen controls; active while the player can act.
    engine::Handle<engine::GameObject> input;
    engine::Handle<engine::GameObject> Generator;

    // Bound from the active content set when the hub starts.
    engine::AudioClipPtr failed, keyentered, keyfailed, pressed, open173;
    // The door animations every door compares its own with, to tell its kind.
    std::string cont, door1, door2;

    // Set when a player has hidden next to a creature for too long; the pause menu reads it.
    bool stopHiding = false;
    engine::Handle<engine::AudioSource> stopHidingSource;
    // One entry per disease; 0 is healthy.
    std::array<float, 6> ZEV1025state{};
    std::vector<std::shared_ptr<items::ZEV294CupsType>> zev294;
    bool lczlockdown = true;
    bool zev895video = true;

    static constexpr float kPopupSeconds = 5.0f;
    static constexpr float kHidingSeconds = 40.0f;
    static constexpr float kHidingReach = 4.0f;

    // Shows a line on the pop-up for 5 s of game time.
    void ShowText(std::string_view text);
    engine::Routine HidePopupTextLater();
    // The first drink that carries the name, whatever its case; none when no drink does.
    items::ZEV294CupsType* getCup(std::string_view name) const;
    // Called by the pause menu each time it opens, before it pauses.
    void RunHiding();
    engine::Routine stopHidingTimer();
    void DiseaseTick();

    void awake() override;
    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;

private:
    void pressHandButton();
    void playCough();
    void runDisease(int entry);
    void cureHeart();

    // What the cardiac entry changed on the player, so a cure can give it back.
    bool heartbeatTaken_ = false;
    bool blurTaken_ = false;
};

}  // namespace world
