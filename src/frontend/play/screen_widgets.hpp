#pragma once
// The look shared by the game's own screens: light text on dark panels.
#include <functional>
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace frontend {

inline constexpr engine::Color kLightText{0.85f, 0.85f, 0.85f, 1};
// A button's face under the mouse; at rest it shows darker, pressed darker still.
inline constexpr engine::Color kButtonFace{0.42f, 0.42f, 0.46f, 0.95f};
inline constexpr engine::Color kWarningFace{0.62f, 0.16f, 0.14f, 0.95f};
inline constexpr engine::Vec2 kButtonSize{260, 46};

// Centred light text that lets the pointer through.
engine::ui::Text& lightText(engine::GameObject& parent, const char* name, std::string text, engine::Vec2 at,
                            engine::Vec2 size, int fontSize);
// A dark button with a white label ("Text") that runs `onClick`, in the one
// look every button of the game's screens has.
engine::ui::Button& screenButton(engine::GameObject& parent, const char* name, std::string label, engine::Vec2 at,
                                 std::function<void()> onClick, engine::Vec2 size = kButtonSize);
// Gives a button that look: the bevelled plate with its corners cut, lighter
// under the mouse, darker pressed, faded with its label when it is disabled.
void styleButton(engine::ui::Button& button, engine::Color face = kButtonFace);
// The plate: light rim, shaded face, see-through corners.
engine::SpritePtr buttonPlate();
// A switch with its light label ("Label") to the right of a dark box that
// shows a bright mark when it is on.
engine::ui::Toggle& screenToggle(engine::GameObject& parent, const char* name, const char* label, engine::Vec2 at,
                                 float width, bool on, int fontSize = 17);
// An image over the whole of its parent that catches every press on it.
engine::ui::Image& backdrop(engine::GameObject& parent, const char* name, engine::Color color);

}  // namespace frontend
