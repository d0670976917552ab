/*
 * Gives the screens over play their common look. Two grey pictures are drawn in code, pixel by
 * pixel, and kept in one ButtonPlates per world; the builders below create an engine widget and
 * then set its colours, picture and text. What shows on a control is a product of the picture's
 * grey, the face colour and the tint of its current state, so a change to one of them shifts the
 * look in all states.
 */
#include "frontend/play/screen_widgets.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"

namespace frontend {

namespace {

// The state tints, times the face: at rest, under the mouse, pressed, disabled.
constexpr engine::ui::ColorBlock kControlTints{
    .normal = {0.6f, 0.6f, 0.6f, 1},
    .highlighted = {1, 1, 1, 1},
    .pressed = {0.35f, 0.35f, 0.35f, 1},
    .disabled = {0.45f, 0.45f, 0.45f, 0.45f},
};
// At rest the red part comes to 0.4 * 0.6 = 0.24 before the picture's grey darkens it further.
constexpr engine::Color kBoxFace{0.4f, 0.4f, 0.44f, 1};
constexpr engine::Color kMark{0.98f, 0.76f, 0.24f, 1};  // a lit switch

// A grey picture the face colour tints: `shadeAt` gives each pixel's brightness
// and coverage from its distance to the sides and ends.
template <class Shade>
engine::SpritePtr greyPicture(const char* name, int width, int height, Shade shadeAt) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = width;
    texture->height = height;
    // Four bytes to a pixel, red, green, blue and coverage: the 130 by 23 plate takes 11960.
    texture->rgba.resize(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [grey, cover] = shadeAt(x, y);
            // Pixels lie row after row: in the 16 wide box, x = 2 and y = 1 starts at byte (1 * 16
            // + 2) * 4 = 72.
            std::uint8_t* p = &texture->rgba[static_cast<std::size_t>((y * width + x) * 4)];
            // Clamped before scaling, so a shade outside 0 to 1 cannot wrap round in a byte. A
            // grey of 0.35 becomes 89.
            p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(grey, 0.0f, 1.0f) * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255));
        }
    return engine::makeSprite(texture);
}

engine::SpritePtr switchBox() {
    constexpr int kSize = 16;
    return greyPicture("SwitchBox", kSize, kSize, [](int x, int y) {
        // The distance to the nearest side: 0 on the outermost ring of pixels, which becomes the
        // white frame.
        const int edge = std::min({x, y, kSize - 1 - x, kSize - 1 - y});
        // Inside the frame the grey rises slowly with y, from about 0.36 in row 1 to about 0.44 in
        // row 14.
        return std::pair{edge == 0 ? 1.0f : 0.35f + 0.1f * static_cast<float>(y) / kSize, 1.0f};
    });
}


// One plate and one box for every control of a world: the same pictures, uploaded once.
struct ButtonPlates {
    engine::SpritePtr plate = buttonPlate();
    engine::SpritePtr box = switchBox();
};

}  // namespace

engine::SpritePtr buttonPlate() {
    // Rows count from the top; the cut corners let a press there go past.
    constexpr int kWidth = 130, kHeight = 23, kCut = 7;
    return greyPicture("MenuButtonPlate", kWidth, kHeight, [](int x, int y) {
        const int fromSide = std::min(x, kWidth - 1 - x), fromEdge = std::min(y, kHeight - 1 - y);
        // Adding the two distances cuts each corner along a diagonal. The corner pixel gives 0 + 0
        // - 7 = -7 and is left clear, while 3 in and 4 down gives 0 and belongs to the rim.
        const int fromCorner = fromSide + fromEdge - kCut;
        if (fromCorner < 0) return std::pair{0.0f, 0.0f};
        const bool rim = fromCorner == 0 || fromEdge == 0 || fromSide == 0;
        // The face darkens with y, from 0.72 towards about 0.5, which makes the plate look lit
        // from above.
        const float face = 0.72f - 0.22f * static_cast<float>(y) / kHeight;
        // The rim follows the same light: rows 0 to 10 are at full brightness, rows 11 to 22 at
        // 0.8.
        return std::pair{rim ? (y < kHeight / 2 ? 1.0f : 0.8f) : face, 1.0f};
    });
}

engine::ui::Text& lightText(engine::GameObject& parent, const char* name, std::string text, engine::Vec2 at,
                            engine::Vec2 size, int fontSize) {
    engine::ui::Text& t = engine::ui::createText(parent, name, std::move(text), at, size, fontSize);
    t.color = kLightText;
    t.alignment = engine::ui::TextAnchor::MiddleCenter;
    // The text takes no presses, so one that lies over a control does not block it.
    t.raycastTarget = false;
    return t;
}

// Works on any button, also one made elsewhere: a missing image or text is passed over and the
// state tints are set regardless.
void styleButton(engine::ui::Button& button, engine::Color face) {
    if (auto* image = button.gameObject().getComponent<engine::ui::Image>()) {
        image->color = face;
        image->sprite = button.world().findOrProvide<ButtonPlates>().plate;
    }
    button.colors = kControlTints;
    if (auto* text = button.gameObject().getComponentInChildren<engine::ui::Text>(true)) text->color = engine::Color::white();
}

engine::ui::Button& screenButton(engine::GameObject& parent, const char* name, std::string label, engine::Vec2 at,
                                 std::function<void()> onClick, engine::Vec2 size) {
    engine::ui::Button& button = engine::ui::createButton(parent, name, std::move(label), at, size);
    styleButton(button);
    // A height of 46 or more gets the larger text: 46 gives 18, 45 gives 16.
    if (auto* text = button.gameObject().getComponentInChildren<engine::ui::Text>()) text->fontSize = size.y >= 46 ? 18 : 16;
    button.onClick.addListener(std::move(onClick));
    return button;
}

engine::ui::Toggle& screenToggle(engine::GameObject& parent, const char* name, const char* label, engine::Vec2 at,
                                 float width, bool on, int fontSize) {
    engine::ui::Toggle& toggle = engine::ui::createToggle(parent, name, label, at, {width, 30}, on);
    toggle.colors = kControlTints;
    // The box is held as a general graphic, so the colour can be set on any kind but the picture
    // only once the cast shows it is an Image.
    if (auto* box = toggle.targetGraphic.get()) {
        box->color = kBoxFace;
        if (auto* image = dynamic_cast<engine::ui::Image*>(box)) image->sprite = toggle.world().findOrProvide<ButtonPlates>().box;
    }
    if (auto* mark = toggle.graphic.get()) mark->color = kMark;
    // The text is found by its object's name; if no child is called "Label", the colour and
    // fontSize are not applied.
    if (engine::Transform* text = toggle.transform().find("Label"))
        if (auto* t = text->gameObject().getComponent<engine::ui::Text>()) {
            t->color = kLightText;
            t->fontSize = fontSize;
        }
    return toggle;
}

engine::ui::Image& backdrop(engine::GameObject& parent, const char* name, engine::Color color) {
    engine::ui::Image& image = engine::ui::createImage(parent, name, {0, 0}, {0, 0}, color);
    // Created with no size of its own, the image gets its extent from the parent here.
    image.rectTransform()->stretchToParent();
    return image;
}

}  // namespace frontend
