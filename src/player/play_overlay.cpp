/*
 * Builds the cover images and the two meters on the "PlayHud" canvas and connects them.
 * addPlayOverlay creates both covers disabled, then addMeter builds one row per meter and fills
 * that component's icon and segment list. The blink meter also gets pointers to the covers, and
 * the caller gets pointers to both meter components.
 */
#include "player/play_overlay.hpp"

#include <string>

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "player/blink.hpp"
#include "player/stamina.hpp"

namespace player {

namespace {

using engine::Vec2;

constexpr Vec2 kMeterSize{300, 28};
constexpr Vec2 kMargin{24, 24};
constexpr float kRowGap = 6;
constexpr float kIconSize = 28;
constexpr Vec2 kSegmentSize{10, 20};
// From one segment's left edge to the next: 10 of width and a gap of 2.
constexpr float kSegmentPitch = 12;
constexpr float kFirstSegment = 36;  // from the meter's left edge

engine::ui::Image& coverImage(engine::GameObject& canvas, const char* name, engine::Color colour, std::size_t order) {
    auto& image = engine::ui::createImage(canvas, name, {0, 0}, {0, 0}, colour);
    image.raycastTarget = false;
    image.rectTransform()->stretchToParent();
    image.setEnabled(false);
    // Indices 0 and 1 put the covers ahead of the canvas's other children, which are then drawn
    // over them.
    image.transform().setSiblingIndex(order);
    return image;
}

engine::SpritePtr picture(const content::LoadFiles* files, const char* name) {
    // Without a LoadFiles in the scene the meters are still built, with no pictures.
    return files ? files->GetSprite(name) : nullptr;
}

// One meter: its icon, then its segments from left (index 0, the last to go) to right.
template <class Meter>
Meter& addMeter(engine::GameObject& canvas, const char* name, int row, const char* iconPicture, const char* segmentPicture) {
    const content::LoadFiles* files = canvas.world().findObjectOfType<content::LoadFiles>();
    engine::ui::RectTransform& rect = engine::ui::createRect(canvas, name, {0, 0}, kMeterSize);
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot({0, 1});
    // Rows go down from the upper left corner: row 1 lies at y = -24 - 1 * (28 + 6) = -58.
    rect.setAnchoredPosition({kMargin.x, -kMargin.y - static_cast<float>(row) * (kMeterSize.y + kRowGap)});
    engine::GameObject& group = rect.gameObject();
    auto& meter = group.addComponent<Meter>();
    // Children are placed from the group's centre, so its left edge is at -150.
    const float left = -kMeterSize.x / 2;
    auto& icon = engine::ui::createImage(group, "Icon", {left + kIconSize / 2, 0}, {kIconSize, kIconSize});
    icon.raycastTarget = false;
    icon.sprite = picture(files, iconPicture);
    meter.icon = &icon;
    for (int i = 0; i < Meter::kSegments; ++i) {
        // Segment 0 is centred at -150 + 36 + 5 = -109 and segment 19 at -109 + 19 * 12 = 119,
        // inside the right edge at 150.
        const float x = left + kFirstSegment + kSegmentSize.x / 2 + static_cast<float>(i) * kSegmentPitch;
        auto& segment = engine::ui::createImage(group, "Segment" + std::to_string(i), {x, 0}, kSegmentSize);
        segment.raycastTarget = false;
        segment.sprite = picture(files, segmentPicture);
        meter.meters.emplace_back(&segment);
    }
    return meter;
}

}  // namespace

PlayOverlay addPlayOverlay(engine::World& world) {
    engine::GameObject* canvas = world.find("PlayHud");
    // Both pointers in the result are null here, and nothing has been created yet.
    if (!canvas || !canvas->getComponent<engine::ui::Canvas>()) return {};
    PlayOverlay overlay;
    engine::ui::Image& black = coverImage(*canvas, "BlackScreen", engine::Color::black(), 0);
    engine::ui::Image& white = coverImage(*canvas, "WhiteScreen", engine::Color::white(), 1);
    overlay.blink = &addMeter<Blink>(*canvas, "BlinkMeter", 0, "BlinkIcon.png", "BlinkMeter.jpg");
    overlay.blink->blackScreen = &black;
    overlay.blink->whiteScreen = &white;
    overlay.stamina = &addMeter<Stamina>(*canvas, "StaminaMeter", 1, "sprinticon.png", "StaminaMeter.jpg");
    return overlay;
}

}  // namespace player
