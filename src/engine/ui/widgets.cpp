/*
 * Builds ready-made widget trees and hands back the main component by reference. Placed widgets
 * start from createRect, on which createImage and createText put their graphic, while inner parts
 * come from child and are mostly fitted to their parent by stretched or label. The interactive
 * builders then point the control at the parts just made, and give it values or options last, once
 * those pointers are in place. Nothing is kept here between calls.
 */
#include "engine/ui/widgets.hpp"

#include "engine/core/world.hpp"

namespace engine::ui {

namespace {

constexpr Color kField{1, 1, 1, 1};
constexpr Color kDark{0.196f, 0.196f, 0.196f, 1};
// The grey of kDark at half opacity, so a hint reads fainter than typed text.
constexpr Color kHint{0.196f, 0.196f, 0.196f, 0.5f};
constexpr Color kBar{0.6f, 0.6f, 0.6f, 1};

GameObject& child(GameObject& parent, std::string name) {
    return parent.world().createObject(std::move(name), &parent.transform());
}

// Adds the rectangle itself, so the object must not have one yet. The right and top insets are
// negated because the maximum offset counts from the parent's upper right corner: a parent 160
// wide with 10 left and 25 right leaves 125.
RectTransform& stretched(GameObject& o, Padding inset = {}) {
    auto& rt = o.addComponent<RectTransform>();
    rt.stretchToParent();
    rt.setOffsetMin({inset.left, inset.bottom});
    rt.setOffsetMax({-inset.right, -inset.top});
    return rt;
}

Text& label(GameObject& parent, std::string name, std::string text, TextAnchor alignment, Padding inset, int fontSize) {
    auto& o = child(parent, std::move(name));
    stretched(o, inset);
    auto& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.alignment = alignment;
    t.fontSize = fontSize;
    t.color = kDark;
    return t;
}

}  // namespace

Canvas& createCanvas(World& world, std::string name, int sortingOrder) {
    auto& o = world.createObject(std::move(name));
    auto& canvas = o.addComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    o.addComponent<RectTransform>();
    return canvas;
}

// Anchors and pivot keep their defaults; that is what makes a position count from the parent's
// centre.
RectTransform& createRect(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    auto& rt = child(parent, std::move(name)).addComponent<RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(position);
    return rt;
}

Image& createImage(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    auto& image = createRect(parent, std::move(name), position, size).gameObject().addComponent<Image>();
    image.color = color;
    return image;
}

Text& createText(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, int fontSize) {
    auto& t = createRect(parent, std::move(name), position, size).gameObject().addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    return t;
}

Button& createButton(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size) {
    Image& face = createImage(parent, std::move(name), position, size, kField);
    auto& button = face.gameObject().addComponent<Button>();
    button.targetGraphic = &face;
    label(face.gameObject(), "Text", std::move(text), TextAnchor::MiddleCenter, {}, 14);
    return button;
}

Toggle& createToggle(GameObject& parent, std::string name, std::string text, Vec2 position, Vec2 size, bool on) {
    auto& root = createRect(parent, std::move(name), position, size).gameObject();
    auto& toggle = root.addComponent<Toggle>();
    float box = size.y;
    // The box is a square of the toggle's height, flush with the left edge. For 160 by 20 its
    // centre lies at (20 - 160) / 2 = -70, so it spans -80 to -60.
    Image& background = createImage(root, "Background", {(box - size.x) * 0.5f, 0}, {box, box}, kField);
    Image& mark = createImage(background.gameObject(), "Checkmark", {0, 0}, {box * 0.6f, box * 0.6f}, kDark);
    label(root, "Label", std::move(text), TextAnchor::MiddleLeft, {box + 5, 0, 0, 0}, 14);
    toggle.targetGraphic = &background;
    toggle.graphic = &mark;
    toggle.setIsOnWithoutNotify(on);
    return toggle;
}

Slider& createSlider(GameObject& parent, std::string name, Vec2 position, Vec2 size, float minValue, float maxValue,
                     bool wholeNumbers) {
    auto& root = createRect(parent, std::move(name), position, size).gameObject();
    auto& slider = root.addComponent<Slider>();
    auto& background = child(root, "Background");
    // A quarter of the height comes off the top and the bottom, so the bar is half as high as the
    // slider: 10 pixels out of 20. The fill area takes the same inset to lie exactly over it.
    stretched(background, {0, 0, size.y * 0.25f, size.y * 0.25f});
    background.addComponent<Image>().color = kBar;

    auto& fillArea = child(root, "Fill Area");
    stretched(fillArea, {0, 0, size.y * 0.25f, size.y * 0.25f});
    auto& fill = child(fillArea, "Fill");
    stretched(fill);
    fill.addComponent<Image>().color = kField;

    auto& handleArea = child(root, "Handle Slide Area");
    stretched(handleArea);
    auto& handle = child(handleArea, "Handle");
    auto& handleRect = handle.addComponent<RectTransform>();
    handleRect.setSizeDelta({size.y, 0});
    auto& knob = handle.addComponent<Image>();
    knob.color = kField;

    slider.fillRect = fill.getComponent<RectTransform>();
    slider.handleRect = &handleRect;
    slider.targetGraphic = &knob;
    // The limits and the rounding go in before the value, so the start at the lower limit is
    // judged against the final range and not the slider's defaults.
    slider.setMinValue(minValue);
    slider.setMaxValue(maxValue);
    slider.setWholeNumbers(wholeNumbers);
    slider.setValueWithoutNotify(minValue);
    return slider;
}

InputField& createInputField(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string hint) {
    Image& box = createImage(parent, std::move(name), position, size, kField);
    auto& field = box.gameObject().addComponent<InputField>();
    // Shared by both texts, so typed characters appear where the hint stood.
    Padding inset{10, 10, 6, 7};
    Text& hintText = label(box.gameObject(), "Placeholder", std::move(hint), TextAnchor::MiddleLeft, inset, 14);
    hintText.color = kHint;
    // With both texts out of raycasts, a press on them reaches the box, which carries the
    // InputField.
    hintText.raycastTarget = false;
    Text& typed = label(box.gameObject(), "Text", {}, TextAnchor::MiddleLeft, inset, 14);
    typed.raycastTarget = false;
    field.targetGraphic = &box;
    field.placeholder = &hintText;
    field.textComponent = &typed;
    return field;
}

Dropdown& createDropdown(GameObject& parent, std::string name, Vec2 position, Vec2 size,
                         const std::vector<std::string>& options) {
    Image& box = createImage(parent, std::move(name), position, size, kField);
    auto& dropdown = box.gameObject().addComponent<Dropdown>();
    Text& caption = label(box.gameObject(), "Label", {}, TextAnchor::MiddleLeft, {10, 25, 2, 2}, 14);
    caption.raycastTarget = false;
    dropdown.targetGraphic = &box;
    dropdown.captionText = &caption;
    // The caption is wired before this call, so it is there for whatever adding options does to
    // the shown choice.
    dropdown.addOptions(options);
    return dropdown;
}

ScrollRect& createScrollView(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
    Image& frame = createImage(parent, std::move(name), position, size, Color{1, 1, 1, 0.4f});
    auto& scroll = frame.gameObject().addComponent<ScrollRect>();
    auto& viewport = child(frame.gameObject(), "Viewport");
    auto& viewRect = stretched(viewport);
    viewport.addComponent<RectMask>();
    auto& content = child(viewport, "Content");
    auto& contentRect = content.addComponent<RectTransform>();
    // Pinned to the viewport's top edge across its full width, with the pivot at the upper left:
    // the column grows downwards and its top stays put. Its height starts at zero and comes from
    // fitHeight.
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.setPivot({0, 1});
    contentRect.setSizeDelta({0, 0});
    contentRect.setAnchoredPosition({0, 0});
    auto& column = content.addComponent<VerticalLayoutGroup>();
    column.fitHeight = true;
    column.controlChildWidth = true;
    scroll.content = &contentRect;
    scroll.viewport = &viewRect;
    return scroll;
}

}  // namespace engine::ui
