#pragma once
// Standard widget trees, as scenes and tests build them. Positions are the pivot's
// offset from the parent's centre, in pixels; every widget is centred on its pivot.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace engine::ui {

// A screen canvas at the scene root.
Canvas& createCanvas(World& world, std::string name, int sortingOrder = 0);
// An object with a rectangle and nothing else.
RectTransform& createRect(GameObject& parent, std::string name, Vec2 position, Vec2 size);
Image& createImage(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color = Color::white());
Text& createText(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize = 14);
// An image with a button and a centred label child named "Text".
Button& createButton(GameObject& parent, std::string name, std::string label, Vec2 position, Vec2 size);
// A box ("Background") with a check mark ("Checkmark") and a label ("Label") to its right.
Toggle& createToggle(GameObject& parent, std::string name, std::string label, Vec2 position, Vec2 size, bool on);
// A bar ("Background"), its fill ("Fill Area/Fill") and a knob ("Handle Slide Area/Handle").
Slider& createSlider(GameObject& parent, std::string name, Vec2 position, Vec2 size, float minValue, float maxValue,
                     bool wholeNumbers = false);
// A box with the typed text ("Text") and a greyed hint ("Placeholder").
InputField& createInputField(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string hint = {});
// A box showing the chosen option ("Label").
Dropdown& createDropdown(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                         const std::vector<std::string>& options);
// A clipped window ("Viewport") onto a content column ("Viewport/Content") that grows with
// its children: put copied panels under scroll.content.
ScrollRect& createScrollView(GameObject& parent, std::string name, Vec2 position, Vec2 size);

}  // namespace engine::ui
