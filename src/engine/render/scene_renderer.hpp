#pragma once
// The desktop face's forward renderer: each frame it draws every enabled
// camera (and any camera asked to render once) in depth order, into its
// target texture or onto the screen, with the camera's image effects, then
// puts the picture in the window for the UI to draw over. Objects outside a
// camera's view volume cost no draw call.
#include <functional>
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
    int objectsHidden = 0;  // in its view volume, but in a room the camera cannot see into
    int roomsSeen = 0;      // rooms the screen cameras saw into; 0 when they stood in none
    int camerasDrawn = 0;
    int shadowMapsDrawn = 0;  // lamps' maps drawn afresh; a map is kept while nothing in its reach moves
};

// The stages of a frame's drawing, as a frame-time measurement sees them.
enum class RenderPass {
    Begin,        // nothing drawn yet this frame
    Shadows,      // the lamps' shadow maps
    Opaque,       // clearing, the sky and the lit opaque meshes
    Transparent,  // blended meshes, sprites, particles and glows
    Effects,      // the cameras' full-screen effects and overlays
    End,          // the picture handed to the window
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
    // Called as each stage of a frame ends (a benchmark waits for the GPU
    // there and reads its clock); a stage repeats for every camera drawn.
    void setPassHook(std::function<void(RenderPass)> hook);
    // The last frame as the cameras left it, effects included and the UI not,
    // RGBA8 with the top row first.
    Texture readPixels() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
