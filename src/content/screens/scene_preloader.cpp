/*
 * Checks that a scene exists and keeps a held load for it, which reaches the world only once
 * activation is allowed.
 */
#include "content/screens/scene_preloader.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace content {

HeldSceneLoad::HeldSceneLoad(engine::World& world, std::string sceneName)
    : world_(world), sceneName_(std::move(sceneName)) {}

void HeldSceneLoad::allowActivation() {
    // Repeated calls must not ask the world for the scene again.
    if (activationAllowed_) return;
    activationAllowed_ = true;
    world_.loadScene(sceneName_);
}

engine::Routine ScenePreloader::PreloadScene(std::string sceneName, bool) {
    if (world_.hasScene(sceneName)) {
        pendingLoad = std::make_shared<HeldSceneLoad>(world_, std::move(sceneName));
    } else {
        engine::logError("Cannot pre-load scene '" + sceneName + "': no such scene");
        // An unknown name also drops an earlier held load, so pendingLoad is null afterwards.
        pendingLoad.reset();
    }
    co_await engine::NextFrame{};
}

}  // namespace content
