#pragma once
// The on-screen control layer: components that turn fingers on parts of the
// screen into the keys and axes game code already reads. A control works
// while its object is active and it is enabled, so hiding the object that
// holds a group of controls hides the group.
//
// A new finger goes to the first control under it, buttons before sticks
// before look areas (then in the order the controls were switched on). A
// finger on no control, or on a look area, also acts as the mouse: its
// touching down is the primary pointer going down.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"

namespace engine {

// A rectangle of the screen in 0..1 units from the lower left.
struct ScreenRegion {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 unitPoint) const {
        return unitPoint.x >= x && unitPoint.x <= x + width && unitPoint.y >= y && unitPoint.y <= y + height;
    }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class OnScreenControl : public Component {
public:
    ScreenRegion region;

    void onEnable() override;
    void onDisable() override;

    // The order a new finger tries the controls in: lower first.
    virtual int claimOrder() const = 0;
    // Whether a finger on this control also acts as the mouse.
    virtual bool passesFingerToMouse() const { return false; }
    // Called once a frame with the fingers that landed on the control, lifted
    // ones included in the frame they lifted.
    virtual void track(const std::vector<const Touch*>& fingers, Vec2 screenSize) = 0;
    virtual KeyCode heldKey() const { return KeyCode::None; }
    virtual float axis(std::string_view name) const {
        (void)name;
        return 0.0f;
    }

protected:
    static bool isDown(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }
};

// Holds its key while a finger rests on it ("run" on LeftShift, "blink" on
// Space, "inventory" on Tab, "pause" on Escape...).
class OnScreenButton : public OnScreenControl {
public:
    KeyCode key = KeyCode::None;

    bool pressed() const { return pressed_; }
    int claimOrder() const override { return 0; }
    void track(const std::vector<const Touch*>& fingers, Vec2 screenSize) override;
    KeyCode heldKey() const override { return pressed_ ? key : KeyCode::None; }

private:
    bool pressed_ = false;
};

// A thumb stick centred in its region: the finger's offset from the centre,
// over half the region's shorter side, gives both axes in -1..1, never
// longer than 1 together.
class OnScreenStick : public OnScreenControl {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // Offsets shorter than this (in stick units) read as rest.
    float deadZone = 0.0f;

    Vec2 value() const { return value_; }
    int claimOrder() const override { return 1; }
    void track(const std::vector<const Touch*>& fingers, Vec2 screenSize) override;
    float axis(std::string_view name) const override;

private:
    Vec2 value_;
};

// Dragging a finger over it turns the view: its motion reads on the look axes
// like mouse motion.
class OnScreenLookArea : public OnScreenControl {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    float axisPerPixel = Input::kMouseAxisPerPixel;

    int claimOrder() const override { return 2; }
    bool passesFingerToMouse() const override { return true; }
    void track(const std::vector<const Touch*>& fingers, Vec2 screenSize) override;
    float axis(std::string_view name) const override;

private:
    Vec2 motion_;
};

}  // namespace engine
