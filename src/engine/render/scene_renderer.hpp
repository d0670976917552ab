#pragma once
// The desktop face's forward renderer: each frame it draws every enabled
// camera (and any camera asked to render once) in depth order, into its
// target texture or onto the screen, with the camera's image effects, then
// puts the picture in the window for the UI to draw over. Objects outside a
// camera's view volume cost no draw call.
#include <memory>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/system.hpp"

namespace engine {

class Window;

struct RenderStats {
    int drawCalls = 0;      // scene draws; full-screen passes not counted
    int objectsDrawn = 0;   // renderers drawn, once per camera that drew them
    int objectsCulled = 0;  // renderers left out by a camera's view volume
    int camerasDrawn = 0;
};

class SceneRenderer : public System {
public:
    explicit SceneRenderer(Window& window);
    ~SceneRenderer() override;

    // False when the programs could not be built (error() says why); nothing is drawn then.
    bool ready() const;
    const std::string& error() const;

    void onRender(World& world) override;

    const RenderStats& stats() const;
    // The last frame as the cameras left it, effects included and the UI not,
    // RGBA8 with the top row first.
    Texture readPixels() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
