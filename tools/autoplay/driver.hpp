#pragma once
// Everything the autoplayer does to the game, as a player's hands do it: keys
// held and pressed, mouse motion, the pointer moved and clicked, text typed into
// the focused field. It feeds the input layer and nothing else.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/key_code.hpp"

namespace engine {
class Input;
namespace ui {
class UiSystem;
}
}  // namespace engine

namespace autoplay {

class Driver {
public:
    Driver(engine::Input& input, engine::ui::UiSystem& ui) : input_(input), ui_(ui) {}

    // A key held down until it is let go.
    void hold(engine::KeyCode key);
    void letGo(engine::KeyCode key);
    bool holding(engine::KeyCode key) const;
    void letGoOfAll();
    // A key down for one frame and up the next, so that the game sees both.
    void press(engine::KeyCode key);
    // Mouse motion in pixels, given with the next frame.
    void turn(engine::Vec2 pixels);
    // The pointer comes to rest on the point a frame before the left button
    // goes down, and the button comes up a frame later.
    void click(engine::Vec2 point);
    // Text typed on the keyboard, into the field that has the focus once the
    // input asked before it has been given.
    void type(std::string_view text);

    // Input still to be given in later frames: a step waits for it.
    bool busy() const { return !frames_.empty(); }
    // Gives the next frame's share of what was asked; once before each frame.
    void feed();

private:
    using Action = std::function<void()>;
    // The action given with the frame `ahead` frames from now (0 the next).
    void at(std::size_t ahead, Action action);

    engine::Input& input_;
    engine::ui::UiSystem& ui_;
    std::deque<std::vector<Action>> frames_;
    std::vector<engine::KeyCode> held_;
};

}  // namespace autoplay
