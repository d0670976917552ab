/*
 * Turns key, mouse and touch events that arrive between frames into one steady picture per frame.
 * Event methods write to live and pending state; onInput then publishes that state, snapshots the
 * touches and lets on-screen controls and the mouse-like finger add virtual keys. Queries combine
 * real and virtual keys, so a control can stand in for the keyboard. Axes are eased last because
 * their targets depend on both kinds of key.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/input/on_screen_controls.hpp"
#include "engine/input/screen.hpp"
#include "engine/platform/log.hpp"

namespace engine {
namespace {

struct NamedButton {
    std::string_view name;
    KeyCode key;
};
constexpr NamedButton kButtons[] = {{"Jump", KeyCode::Space}};

const NamedButton* findButton(std::string_view name) {
    for (const auto& b : kButtons)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- keys

bool Input::getKey(KeyCode key) const {
    if (!validKey(key)) return false;
    auto i = static_cast<std::size_t>(key);
    return held_[i] || virtualHeld_[i];
}

bool Input::getKeyDown(KeyCode key) const {
    if (!validKey(key)) return false;
    auto i = static_cast<std::size_t>(key);
    // Real presses come from recorded events, virtual ones from comparing this frame with the
    // last. A key tapped between two frames therefore reads as down and up in the same frame
    // without being held.
    return down_[i] || (virtualHeld_[i] && !virtualPrevious_[i]);
}

bool Input::getKeyUp(KeyCode key) const {
    if (!validKey(key)) return false;
    auto i = static_cast<std::size_t>(key);
    return up_[i] || (!virtualHeld_[i] && virtualPrevious_[i]);
}

bool Input::anyKey() const { return held_.any(); }
bool Input::anyKeyDown() const { return down_.any(); }

void Input::pressKey(KeyCode key) {
    if (!validKey(key)) return;
    auto i = static_cast<std::size_t>(key);
    if (liveHeld_[i]) return;  // auto-repeat
    liveHeld_[i] = true;
    pendingDown_[i] = true;
}

void Input::releaseKey(KeyCode key) {
    if (!validKey(key)) return;
    auto i = static_cast<std::size_t>(key);
    // A release without a matching press is dropped, so no up edge appears for a key that was not
    // held.
    if (!liveHeld_[i]) return;
    liveHeld_[i] = false;
    pendingUp_[i] = true;
}

void Input::releaseAll() {
    // Pending presses stay, so a key pressed since the last frame still shows its down edge along
    // with the up.
    pendingUp_ |= liveHeld_;
    liveHeld_.reset();
    for (auto& t : touchStates_) lift(t.fingerId, t.position, TouchPhase::Canceled);
}

// ---------------------------------------------------------------- axes and buttons

void Input::warnUnknown(std::string_view kind, std::string_view name) const {
    // The kind is part of the key, so an axis and a button with the same unknown name are each
    // logged, once.
    std::string key = std::string(kind) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    logError("Input " + std::string(kind) + " '" + std::string(name) + "' is not set up");
}

const Input::Axis* Input::findAxis(std::string_view name) const {
    for (const auto& a : axes_)
        if (a.name == name) return &a;
    warnUnknown("axis", name);
    return nullptr;
}

// Opposite directions cancel to 0, and holding both keys of one side still counts as 1.
float Input::keyAxisTarget(const Axis& a) const {
    float v = 0;
    if (getKey(a.positive) || getKey(a.altPositive)) v += 1;
    if (getKey(a.negative) || getKey(a.altNegative)) v -= 1;
    return v;
}

float Input::controlAxis(std::string_view name) const {
    float sum = 0;
    for (const auto& h : controls_)
        if (auto* c = h.get(); c && c->isActiveAndEnabled()) sum += c->axis(name);
    return sum;
}

float Input::getAxis(std::string_view name) const {
    const Axis* a = findAxis(name);
    if (!a) return 0.0f;
    if (a->source == AxisSource::Motion) return getAxisRaw(name);
    // Keys and controls share one range: an eased 0.7 plus 0.6 from a stick gives 1, not 1.3.
    return std::clamp(a->eased + controlAxis(name), -1.0f, 1.0f);
}

float Input::getAxisRaw(std::string_view name) const {
    const Axis* a = findAxis(name);
    if (!a) return 0.0f;
    if (a->source == AxisSource::Motion) {
        float pixels = a->name == "Mouse X" ? frameMouseMotion_.x : frameMouseMotion_.y;
        // Motion is a distance per frame, not a position between -1 and 1, so it is neither eased
        // nor clamped.
        return pixels * kMouseAxisPerPixel + controlAxis(name);
    }
    return std::clamp(keyAxisTarget(*a) + controlAxis(name), -1.0f, 1.0f);
}

bool Input::getButton(std::string_view name) const {
    if (const auto* b = findButton(name)) return getKey(b->key);
    warnUnknown("button", name);
    return false;
}

bool Input::getButtonDown(std::string_view name) const {
    if (const auto* b = findButton(name)) return getKeyDown(b->key);
    warnUnknown("button", name);
    return false;
}

bool Input::getButtonUp(std::string_view name) const {
    if (const auto* b = findButton(name)) return getKeyUp(b->key);
    warnUnknown("button", name);
    return false;
}

// ---------------------------------------------------------------- touches

Input::TouchState* Input::findTouch(int fingerId) {
    for (auto& t : touchStates_)
        if (t.fingerId == fingerId && !t.lifted) return &t;
    return nullptr;
}

void Input::beginTouch(int fingerId, Vec2 position) {
    if (findTouch(fingerId)) {
        moveTouch(fingerId, position);
        return;
    }
    // Lifted touches count towards the limit until snapshotTouches removes them.
    if (touchStates_.size() >= kMaxTouches) return;
    TouchState t;
    t.fingerId = fingerId;
    t.downAt = position;
    t.position = position;
    touchStates_.push_back(t);
}

void Input::moveTouch(int fingerId, Vec2 position) {
    TouchState* t = findTouch(fingerId);
    if (!t) return;
    // Adds up moves between frames: steps of 3 and 4 pixels are reported as one motion of 7.
    t->motion = t->motion + (position - t->position);
    t->position = position;
    t->moved = true;
}

// The entry stays in the list so that a later snapshot can report the end. Further moves or lifts
// for it find nothing and are ignored.
void Input::lift(int fingerId, Vec2 position, TouchPhase phase) {
    TouchState* t = findTouch(fingerId);
    if (!t) return;
    t->motion = t->motion + (position - t->position);
    t->position = position;
    t->lifted = true;
    t->liftPhase = phase;
}

void Input::endTouch(int fingerId, Vec2 position) { lift(fingerId, position, TouchPhase::Ended); }

void Input::cancelTouch(int fingerId) {
    if (TouchState* t = findTouch(fingerId)) lift(fingerId, t->position, TouchPhase::Canceled);
}

// Each touch shows Began for one frame and its end in a later one. A tap that starts and lifts
// between two frames reads Began, then Ended, and is removed at the third snapshot.
void Input::snapshotTouches() {
    std::erase_if(touchStates_, [](const TouchState& t) { return t.liftShown; });
    touches_.clear();
    for (auto& t : touchStates_) {
        TouchPhase phase;
        if (!t.shown) {
            phase = TouchPhase::Began;  // lifted already or not, one frame sees it come down
        } else if (t.lifted) {
            phase = t.liftPhase;
            t.liftShown = true;
        } else {
            phase = t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // The index ties this state to its entry in touches_ for the control layer, and holds
        // until the next snapshot rebuilds that list.
        t.snapshot = touches_.size();
        touches_.push_back({t.fingerId, t.position, t.shown ? t.motion : Vec2{}, phase});
        t.shown = true;
        t.moved = false;
        t.motion = {};
    }
}

// ---------------------------------------------------------------- the control layer

void Input::addControl(OnScreenControl& control) {
    Handle<OnScreenControl> h(control);
    if (std::find(controls_.begin(), controls_.end(), h) == controls_.end()) controls_.push_back(h);
}

void Input::removeControl(OnScreenControl& control) {
    std::erase_if(controls_, [&](const Handle<OnScreenControl>& h) { return !h || h.get() == &control; });
}

void Input::claimFinger(TouchState& t, Vec2 screenSize) {
    // Set even when no control is hit. A finger is decided once, by where it came down, so sliding
    // onto a control later does not grab it.
    t.claimed = true;
    Vec2 unit{screenSize.x > 0 ? t.downAt.x / screenSize.x : 0, screenSize.y > 0 ? t.downAt.y / screenSize.y : 0};
    OnScreenControl* best = nullptr;
    for (const auto& h : controls_) {
        OnScreenControl* c = h.get();
        if (!c || !c->isActiveAndEnabled() || !c->region.contains(unit)) continue;
        // The lowest claim order wins; on a tie the control added first keeps the finger.
        if (!best || c->claimOrder() < best->claimOrder()) best = c;
    }
    t.owner = best;
    bool mouseFree = std::none_of(touchStates_.begin(), touchStates_.end(), [](const TouchState& o) { return o.actsAsMouse; });
    // One finger at a time acts as the mouse, and only if it hit no control or its control lets it
    // through.
    t.actsAsMouse = mouseFree && (!best || best->passesFingerToMouse());
}

void Input::runControlLayer(Vec2 screenSize) {
    // Saved before the reset, since the down and up edges of virtual keys are the difference
    // between these two sets.
    virtualPrevious_ = virtualHeld_;
    virtualHeld_.reset();
    for (auto& t : touchStates_)
        if (!t.claimed) claimFinger(t, screenSize);

    std::vector<const Touch*> fingers;
    for (const auto& h : controls_) {
        OnScreenControl* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        fingers.clear();
        for (const auto& t : touchStates_)
            if (t.owner.get() == c) fingers.push_back(&touches_[t.snapshot]);
        // Called even with no fingers, so a control sees an empty list once its finger is gone.
        // The pointers lead into touches_, which the next snapshot rebuilds.
        c->track(fingers, screenSize);
        if (KeyCode k = c->heldKey(); validKey(k)) virtualHeld_[static_cast<std::size_t>(k)] = true;
    }
    for (const auto& t : touchStates_) {
        if (!t.actsAsMouse) continue;
        const Touch& shown = touches_[t.snapshot];
        mousePosition_ = shown.position;
        // On the lifting frame the position still updates but the button is not set, which gives
        // Mouse0 its up edge at the point of release.
        if (shown.phase != TouchPhase::Ended && shown.phase != TouchPhase::Canceled)
            virtualHeld_[static_cast<std::size_t>(KeyCode::Mouse0)] = true;
    }
}

// ---------------------------------------------------------------- frame hooks

void Input::onInput(World& world) {
    Vec2 screenSize{static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
    if (const auto* screen = world.system<Screen>())
        screenSize = {static_cast<float>(screen->width()), static_cast<float>(screen->height())};

    // Pending edges are published and then cleared, so each shows for exactly one frame.
    held_ = liveHeld_;
    down_ = pendingDown_;
    up_ = pendingUp_;
    pendingDown_.reset();
    pendingUp_.reset();
    frameMouseMotion_ = mouseMotion_;
    mouseMotion_ = {};

    std::erase_if(controls_, [](const Handle<OnScreenControl>& h) { return !h; });
    // Must come before the control layer, which reads touches_ through the indices set here.
    snapshotTouches();
    runControlLayer(screenSize);

    // Unscaled time keeps axes responding when the game's time scale is 0.
    float dt = world.time().unscaledDeltaTime;
    for (auto& a : axes_) {
        if (a.source != AxisSource::Keys) continue;
        float target = keyAxisTarget(a);
        if (target != 0 && a.eased != 0 && (target > 0) != (a.eased > 0)) a.eased = 0;  // reversing snaps through rest
        // One rate applies while a direction is held and another while falling back to rest. With
        // the snap above, going from -0.6 towards 1 starts at 0.
        a.eased = moveTowards(a.eased, target, (target != 0 ? kAxisSensitivity : kAxisGravity) * dt);
    }
}

}  // namespace engine
