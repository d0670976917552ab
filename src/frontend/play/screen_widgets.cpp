#include "frontend/play/screen_widgets.hpp"

#include "engine/ui/widgets.hpp"

namespace frontend {

namespace {

constexpr engine::Vec2 kButtonSize{260, 46};

}  // namespace

engine::ui::Text& lightText(engine::GameObject& parent, const char* name, std::string text, engine::Vec2 at,
                            engine::Vec2 size, int fontSize) {
    engine::ui::Text& t = engine::ui::createText(parent, name, std::move(text), at, size, fontSize);
    t.color = kLightText;
    t.alignment = engine::ui::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

engine::ui::Button& screenButton(engine::GameObject& parent, const char* name, std::string label, engine::Vec2 at,
                                 std::function<void()> onClick) {
    engine::ui::Button& button = engine::ui::createButton(parent, name, std::move(label), at, kButtonSize);
    if (auto* face = button.gameObject().getComponent<engine::ui::Image>()) face->color = kButtonFace;
    if (auto* text = button.gameObject().getComponentInChildren<engine::ui::Text>()) {
        text->color = engine::Color::white();
        text->fontSize = 18;
    }
    button.onClick.addListener(std::move(onClick));
    return button;
}

engine::ui::Image& backdrop(engine::GameObject& parent, const char* name, engine::Color color) {
    engine::ui::Image& image = engine::ui::createImage(parent, name, {0, 0}, {0, 0}, color);
    image.rectTransform()->stretchToParent();
    return image;
}

}  // namespace frontend
