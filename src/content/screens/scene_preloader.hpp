#pragma once
#include <memory>
#include <string>

#include "engine/core/routine.hpp"

namespace engine {
class World;
}

namespace content {

// A scene load begun ahead of time and held back before the switch. Scenes
// are builders, so nothing needs loading in the background: the load is ready
// at once and only the switch waits.
class HeldSceneLoad {
public:
    HeldSceneLoad(engine::World& world, std::string sceneName);
    const std::string& sceneName() const { return sceneName_; }
    bool ready() const { return true; }
    bool activationAllowed() const { return activationAllowed_; }
    // Lets the switch happen: the world loads the scene at the end of the frame.
    void allowActivation();

private:
    engine::World& world_;
    std::string sceneName_;
    bool activationAllowed_ = false;
};

// Holds one scene load of its world ready without switching to it.
class ScenePreloader {
public:
    explicit ScenePreloader(engine::World& world) : world_(world) {}

    std::shared_ptr<HeldSceneLoad> pendingLoad;

    // A routine for the caller to start on a component of its own. It begins a
    // held load of the scene (the flag changes nothing), then waits one frame.
    engine::Routine PreloadScene(std::string sceneName, bool flag);

private:
    engine::World& world_;
};

}  // namespace content
