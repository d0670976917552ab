#pragma once
// Once a frame, after the updates, decides for every renderer whether a
// camera drew it: the renderer enabled on an active object, its layer seen by
// an enabled camera that counts for visibility, and its world bounds inside
// that camera's view volume. No occlusion. The next frame's updates read the
// flag (Renderer::isVisible). Both faces run it, so game logic that hangs on
// "is it seen" behaves the same with or without a window.
//
// It also keeps the lists of what the desktop renderer draws: cameras,
// renderers, lights, lens flares and particle emitters, each added when it
// wakes and removed when destroyed.
#include <vector>

#include "engine/core/roster.hpp"
#include "engine/core/system.hpp"

namespace engine {

class Camera;
class Renderer;
class Light;
class LensFlare;
class ParticleEmitter;

class Visibility : public System {
public:
    void onLateFrame(World& world) override;
    void onEndOfFrame(World& world) override;

    // Awake renderers and cameras, in the order they woke.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_.items(); }
    Roster<Camera>& cameraRoster() { return cameras_; }
    Roster<Light>& lights() { return lights_; }
    Roster<LensFlare>& flares() { return flares_; }
    Roster<ParticleEmitter>& emitters() { return emitters_; }

    void addRenderer(Renderer& r);
    void removeRenderer(Renderer& r);

private:
    void adoptExisting(World& world);

    std::vector<Renderer*> renderers_;
    Roster<Camera> cameras_;
    Roster<Light> lights_;
    Roster<LensFlare> flares_;
    Roster<ParticleEmitter> emitters_;
    bool adopted_ = false;
};

}  // namespace engine
