#pragma once
// What the autoplayer knows of the game: what a player sees on the screen and
// hears, and what a player who knows the game knows of the facility. It reads
// and never writes: it holds the world as const and hands out values and const
// objects only. Everything the autoplayer does goes through the input driver.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "endings.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/nav_path.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace autoplay {

// Where the player stands and looks.
struct Pose {
    engine::Vec3 position;
    engine::Vec3 facing;  // the body's forward, level
    engine::Vec3 looking;  // the eyes' forward
};

struct RoomSeen {
    std::string kind;  // which room of the facility it is (its tag, "room2ccont")
    std::string name;  // the name the game gives a player who walks in
    engine::Vec3 at;
};

struct DoorSeen {
    const engine::GameObject* door = nullptr;
    engine::Vec3 at;      // the middle of its doorway, on the floor
    engine::Vec3 across;  // level, through the doorway
    bool opened = false;
    int key = 0;  // the keycard level it asks for; 0 for none
    bool checkpoint = false;
    bool elevator = false;
    // Its buttons and card slots; the hand icon shows over one of them.
    std::vector<const engine::GameObject*> buttons;
};

// An item lying in the facility.
struct ItemSeen {
    const engine::GameObject* item = nullptr;
    std::string kind;  // its template's name, "key1"
    engine::Vec3 at;
};

// A slot of the inventory, as its panel shows it.
struct SlotSeen {
    std::string kind;  // the held item's template name; empty for an empty slot
    engine::Vec2 middle;  // on the screen, while the panel is open
};

// A creature as a player sees it, or knows it to be.
struct CreatureSeen {
    engine::Vec3 at;
    bool sightOfPlayer = false;  // nothing stands between it and the player
};

class Reading {
public:
    explicit Reading(const engine::World& world);
    ~Reading();

    std::string scene() const;

    // ---- the screen's widgets
    // The first shown widget of that name, "Parent/Name" for one under a
    // parent of that name; none when it is hidden or not there.
    const engine::GameObject* shownWidget(std::string_view path) const;
    // Where on the screen a shown widget's middle is, in pixels from the lower left.
    std::optional<engine::Vec2> widgetMiddle(std::string_view path) const;
    // The text a shown widget (or the label below it) reads; empty when none.
    std::string widgetText(std::string_view path) const;
    // A shown toggle's state.
    std::optional<bool> toggleOn(std::string_view path) const;
    // The text typed into a shown input field.
    std::optional<std::string> fieldText(std::string_view path) const;
    engine::Vec2 screenSize() const;

    // ---- the loading screen
    bool loadingWaitsForTap() const;
    // The loading screen's status line once it has failed; empty before.
    std::string loadingFailure() const;

    // ---- play
    // The facility is built and the player walks in it.
    bool inPlay() const;
    // The room the hub says the player is in; "none" before any.
    std::string room() const;
    int mapSeed() const;
    bool introOn() const;
    std::optional<Pose> player() const;
    // The facility's rooms and doors, as a player who knows its map knows them.
    std::vector<RoomSeen> rooms() const;
    std::vector<DoorSeen> doors() const;
    // The way a walker takes over the navigation mesh, closed doors in it.
    engine::NavPath wayFromTo(engine::Vec3 from, engine::Vec3 to) const;
    // What the hand icon shows over: a button, a card slot, a lever, an item.
    const engine::GameObject* handOver() const;
    std::vector<ItemSeen> itemsLying() const;
    bool inventoryOpen() const;
    std::vector<SlotSeen> inventory() const;
    bool deathScreenShown() const;
    // What the death screen says killed the player.
    std::string deathMessage() const;
    // Segments left on the blink meter: at none the player blinks.
    int blinkMeter() const;
    std::vector<CreatureSeen> statues() const;

    // ---- the end
    // The ending whose narration the end screen played, once it did.
    std::optional<Ending> endingHeard() const;

private:
    struct Found;
    engine::Vec3 across(engine::Vec3 door) const;

    const engine::World& world_;
    mutable engine::NavPathFinder ways_;
    // What it found in the world, kept while it lasts: a search goes over every
    // component, and the autoplayer reads every frame.
    std::unique_ptr<Found> found_;
    // How far through the heard sounds the search for a narration has come.
    mutable std::size_t heardUpTo_ = 0;
    mutable std::optional<Ending> heard_;
};

}  // namespace autoplay
