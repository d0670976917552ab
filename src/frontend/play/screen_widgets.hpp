#pragma once
// The look shared by the game's own screens: light text on dark panels.
#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace frontend {

inline constexpr engine::Color kLightText{0.85f, 0.85f, 0.85f, 1};
inline constexpr engine::Color kButtonFace{0.12f, 0.12f, 0.13f, 0.95f};

// Centred light text that lets the pointer through.
engine::ui::Text& lightText(engine::GameObject& parent, const char* name, std::string text, engine::Vec2 at,
                            engine::Vec2 size, int fontSize);
// A dark button with a white label ("Text") that runs `onClick`.
engine::ui::Button& screenButton(engine::GameObject& parent, const char* name, std::string label, engine::Vec2 at,
                                 std::function<void()> onClick);
// An image over the whole of its parent that catches every press on it.
engine::ui::Image& backdrop(engine::GameObject& parent, const char* name, engine::Color color);

}  // namespace frontend
