/*
 * Turns a player's actions into calls on the input layer and the UI. Holding, letting go and
 * turning act at once, while presses, clicks and typing are queued in frames_, whose front is the
 * next frame's share. One feed before each game frame keeps the downs and ups in separate frames.
 */
#include "driver.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"

namespace autoplay {

void Driver::at(std::size_t ahead, Action action) {
    while (frames_.size() <= ahead) frames_.emplace_back();
    frames_[ahead].push_back(std::move(action));
}

void Driver::hold(engine::KeyCode key) {
    // A key is listed at most once, so a single letGo is enough to release it.
    if (holding(key)) return;
    held_.push_back(key);
    input_.pressKey(key);
}

void Driver::letGo(engine::KeyCode key) {
    const auto it = std::find(held_.begin(), held_.end(), key);
    if (it == held_.end()) return;
    held_.erase(it);
    input_.releaseKey(key);
}

bool Driver::holding(engine::KeyCode key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

void Driver::letGoOfAll() {
    while (!held_.empty()) letGo(held_.back());
}

void Driver::press(engine::KeyCode key) {
    at(0, [this, key] { input_.pressKey(key); });
    at(1, [this, key] { input_.releaseKey(key); });
}

void Driver::turn(engine::Vec2 pixels) { input_.addMouseMotion(pixels); }

void Driver::click(engine::Vec2 point) {
    at(0, [this, point] { input_.moveMouseTo(point); });
    at(1, [this] { input_.pressMouseButton(0); });
    at(2, [this] { input_.releaseMouseButton(0); });
}

void Driver::type(std::string_view text) {
    // After what is asked before it: a click that gives a field the focus goes first.
    at(frames_.size(), [this, typed = std::string(text)] { ui_.typeText(typed); });
}

void Driver::feed() {
    if (frames_.empty()) return;
    std::vector<Action> now = std::move(frames_.front());
    frames_.pop_front();
    for (Action& action : now) action();
}

}  // namespace autoplay
