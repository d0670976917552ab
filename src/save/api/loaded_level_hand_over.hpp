#pragma once
// The last steps of handing a loaded level back to the player, done by whoever
// rebuilt the level (the save code, which reaches the player and the statue):
// found by type among the scene's components.
namespace save {

class LoadedLevelHandOver {
public:
    virtual ~LoadedLevelHandOver() = default;
    // Switches the player's character-controller collider on, then its first-person controller.
    virtual void enablePlayerMovement() = 0;
    // Gives a statue creature, if any, its saved freedom to move and its agent speed 30.
    virtual void restoreStatue() = 0;
    // Wakes the soldiers the load re-created awake; they stood still while the level was rebuilt.
    virtual void resumeSquad() = 0;
};

}  // namespace save
