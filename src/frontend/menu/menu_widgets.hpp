#pragma once
// Small components the menu scene puts on its objects: the opaque-only hit test
// of a button's artwork, the main menu camera's sweep and the guard that gives
// a scene its UI event dispatcher.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace frontend {

// Lets the pointer hit its image only where the sprite's artwork is opaque.
// The image's rectangle covers the sprite from edge to edge with its pivot at
// the upper right corner (local points run from -size to 0 on both axes).
class AlphaButtonClickMask : public engine::Component, public engine::ui::RaycastFilter {
public:
    engine::Handle<engine::ui::Image> image;

    static constexpr const char* kNoTexture = "This script need an Image with a readbale Texture2D to work.";
    static constexpr float kAlphaThreshold = 0.1f;

    void start() override;
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) const;
    bool isRaycastLocationValid(engine::Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint); }
};

// Sweeps its object's yaw between -45 and +45 degrees and back every 16 s of game time, level.
class MainMenuCamera : public engine::Component {
public:
    static constexpr float kSweepDegrees = 45.0f;
    static constexpr float kSweepSeconds = 16.0f;

    void update() override;
};

// Makes sure the scene has the UI event dispatcher before anything of the scene starts.
class EventSystemChecker : public engine::Component {
public:
    void awake() override;
};

}  // namespace frontend
