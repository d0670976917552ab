#pragma once
#include <string>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"

namespace engine::ui {

class RectTransform;

// Something drawn in a rectangle: the base of images and texts. A graphic that is a
// raycast target (and shown) catches the pointer over its rectangle.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

// A sprite, or a plain colour block without one, stretched over the rectangle and
// tinted by the colour. A filled image shows the fillAmount share of it.
class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (or bottom), 1 from the right (or top).
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1, used by filled images
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A string in the rectangle, wrapped at its width. Line breaks ("\n") start new lines.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Drawn a pixel below and to the right first, so light text reads over light scenery; clear: none.
    Color shadow = Color::clear();

    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }
};

}  // namespace engine::ui
