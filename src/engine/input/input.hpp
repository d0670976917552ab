#pragma once
// What the player does with keyboard, mouse and touch screen, as game code
// reads it. The queries go through the on-screen control layer: a finger on
// the move stick reads as the "Horizontal" and "Vertical" axes, one on a
// button as that button's key, so game code reads one API on every device.
// The raw queries (touchCount, anyKey) see the devices alone.
//
// Devices (the desktop's event pump) and tests feed events between frames
// through the same calls (pressKey, beginTouch, ...). Each frame takes a
// snapshot of them as it begins, which the queries read until the next frame
// begins: a press shows as "down" in the next frame, as "held" until
// released, and a release as "up" in the frame after it, even when press and
// release fall between the same two frames.
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/system.hpp"
#include "engine/input/key_code.hpp"

namespace engine {

class OnScreenControl;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels from the lower left
    Vec2 deltaPosition;  // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input : public System {
public:
    // Units of the look axes per pixel of mouse motion.
    static constexpr float kMouseAxisPerPixel = 0.1f;
    // How fast the key-driven axes move towards their target, per second.
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;

    // ---- keys and mouse buttons (Mouse0 is the primary button)
    bool getKey(KeyCode key) const;
    bool getKeyDown(KeyCode key) const;
    bool getKeyUp(KeyCode key) const;
    bool getMouseButton(int button) const { return getKey(mouseButtonKey(button)); }
    bool getMouseButtonDown(int button) const { return getKeyDown(mouseButtonKey(button)); }
    bool getMouseButtonUp(int button) const { return getKeyUp(mouseButtonKey(button)); }
    // Pixels from the lower left; follows the finger that acts as the mouse.
    Vec2 mousePosition() const { return mousePosition_; }
    // The primary pointer went down this frame: a left click, or a finger
    // that touched the screen anywhere but on the move stick or a button
    // (or on a button bound to Mouse0). The use key E counts as one, so a
    // keyboard player uses things without aiming the cursor.
    bool primaryPointerDown() const { return getMouseButtonDown(0) || getKeyDown(kUseKey); }
    static constexpr KeyCode kUseKey = KeyCode::E;

    // ---- named axes and buttons
    // "Horizontal", "Vertical" (keys A/D, W/S and the arrows, eased; the move
    // stick), "Mouse X", "Mouse Y" (mouse motion and the look area). An
    // unknown name reads 0 and is logged once.
    float getAxis(std::string_view name) const;
    // The same without easing: -1, 0 or 1 for the keys.
    float getAxisRaw(std::string_view name) const;
    // "Jump" (Space).
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;

    // ---- raw devices, past the control layer
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    // A keyboard key or mouse button held / pressed this frame.
    bool anyKey() const;
    bool anyKeyDown() const;

    // ---- cursor (the desktop applies these)
    void setCursorLocked(bool locked) { cursorLocked_ = locked; }
    bool cursorLocked() const { return cursorLocked_; }
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }

    // ---- feeding events (device bridges and tests)
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    void pressMouseButton(int button) { pressKey(mouseButtonKey(button)); }
    void releaseMouseButton(int button) { releaseKey(mouseButtonKey(button)); }
    void moveMouseTo(Vec2 position) { mousePosition_ = position; }
    void addMouseMotion(Vec2 pixels) { mouseMotion_ = mouseMotion_ + pixels; }
    void beginTouch(int fingerId, Vec2 position);
    void moveTouch(int fingerId, Vec2 position);
    void endTouch(int fingerId, Vec2 position);
    void cancelTouch(int fingerId);
    // Lets go of everything held (focus lost).
    void releaseAll();

    // ---- the on-screen control layer
    void addControl(OnScreenControl& control);
    void removeControl(OnScreenControl& control);

    // Takes the frame's snapshot.
    void onInput(World& world) override;

private:
    enum class AxisSource { Keys, Motion };
    struct Axis {
        std::string_view name;
        AxisSource source;
        KeyCode negative, positive, altNegative, altPositive;
        float eased = 0;  // the eased key value, kept between frames
    };
    struct TouchState {
        int fingerId = 0;
        Vec2 downAt;    // where it came down: decides which control it belongs to
        Vec2 position;
        Vec2 motion;    // since the last snapshot
        bool shown = false;      // a snapshot has shown it
        bool moved = false;      // since the last snapshot
        bool lifted = false;
        bool liftShown = false;  // a snapshot has shown it lifted: it goes at the next
        TouchPhase liftPhase = TouchPhase::Ended;
        bool claimed = false;    // offered to the controls already
        Handle<OnScreenControl> owner;  // the control it landed on, if any
        bool actsAsMouse = false;
        std::size_t snapshot = 0;  // its place in touches_ this frame
    };

    const Axis* findAxis(std::string_view name) const;
    float keyAxisTarget(const Axis& a) const;
    float controlAxis(std::string_view name) const;
    void snapshotTouches();
    void runControlLayer(Vec2 screenSize);
    void claimFinger(TouchState& t, Vec2 screenSize);
    TouchState* findTouch(int fingerId);
    void lift(int fingerId, Vec2 position, TouchPhase phase);
    void warnUnknown(std::string_view kind, std::string_view name) const;
    static bool validKey(KeyCode key) {
        return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeLimit;
    }

    // Device keys as they are now, and the presses and releases since the last snapshot.
    std::bitset<kKeyCodeLimit> liveHeld_, pendingDown_, pendingUp_;
    // The snapshot of the device keys this frame reads.
    std::bitset<kKeyCodeLimit> held_, down_, up_;
    // Keys the on-screen controls hold, this frame and the one before.
    std::bitset<kKeyCodeLimit> virtualHeld_, virtualPrevious_;
    Vec2 mousePosition_;
    Vec2 mouseMotion_;       // collected since the last frame
    Vec2 frameMouseMotion_;  // what this frame reads
    static constexpr std::size_t kMaxTouches = 16;
    std::vector<TouchState> touchStates_;
    std::vector<Touch> touches_;  // the public copy, in the order fingers came down
    std::vector<Handle<OnScreenControl>> controls_;
    std::array<Axis, 4> axes_{{
        {"Horizontal", AxisSource::Keys, KeyCode::A, KeyCode::D, KeyCode::LeftArrow, KeyCode::RightArrow},
        {"Vertical", AxisSource::Keys, KeyCode::S, KeyCode::W, KeyCode::DownArrow, KeyCode::UpArrow},
        {"Mouse X", AxisSource::Motion, KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None},
        {"Mouse Y", AxisSource::Motion, KeyCode::None, KeyCode::None, KeyCode::None, KeyCode::None},
    }};
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
