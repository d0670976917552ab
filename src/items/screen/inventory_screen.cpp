/*
 * Builds the inventory's screen objects in code and connects them to the Inventory component that
 * it returns. The worn-item panels come first, because they add the record that the inventory then
 * looks up on the same canvas. The use meter follows, since each slot of the grid and of the
 * clipboard view is given a reference to it. All slots share one frame picture, drawn pixel by
 * pixel here. What isn't needed at the start, such as the meter and the held-up item, is built
 * switched off.
 */
#include "items/screen/inventory_screen.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/play_hud.hpp"
#include "items/cell_script.hpp"
#include "items/inventory.hpp"
#include "items/item_state_ui.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"

namespace items {

namespace {

constexpr int kInventoryCanvasOrder = 20;  // over the play screen's controls and line
constexpr float kGridTop = 60;
constexpr engine::Vec2 kUseItAt{400, -200}, kUseItSize{140, 140};
constexpr float kMeterY = -270, kSegmentWidth = 16, kSegmentHeight = 32, kSegmentGap = 2;
constexpr engine::ScreenRegion kInventoryButton{0.86f, 0.55f, 0.1f, 0.14f};
constexpr int kFramePixels = 64, kFrameWidth = 3;

// The ring round a slot: light edges over a see-through middle.
engine::SpritePtr frameSprite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = "InventorySlotFrame";
    texture->width = texture->height = kFramePixels;
    // Zero in all four bytes is fully transparent, so the loop has to write the edge pixels only.
    texture->rgba.assign(static_cast<std::size_t>(kFramePixels * kFramePixels * 4), 0);
    for (int y = 0; y < kFramePixels; ++y)
        for (int x = 0; x < kFramePixels; ++x) {
            // With 64 pixels and a width of 3, the edge is 0 to 2 and 61 to 63 in both directions.
            const bool edge = x < kFrameWidth || y < kFrameWidth || x >= kFramePixels - kFrameWidth || y >= kFramePixels - kFrameWidth;
            if (!edge) continue;
            // Four bytes per pixel, row by row: x 1, y 2 starts at byte (2 * 64 + 1) * 4 = 516.
            std::uint8_t* p = &texture->rgba[static_cast<std::size_t>((y * kFramePixels + x) * 4)];
            p[0] = p[1] = p[2] = 200;
            p[3] = 255;
        }
    return engine::makeSprite(texture);
}

// Makes one slot: a black picture that carries the CellScript, with the frame as its child. `cell`
// counts from 0 in the grid and again in the clipboard view, so the number alone doesn't tell
// which of the two a slot is in.
CellScript& addSlot(engine::GameObject& parent, const char* name, engine::Vec2 at, int cell,
                    const engine::SpritePtr& frame, ItemStateUi& meter) {
    auto& picture = engine::ui::createImage(parent, name, at, {kSlotSize, kSlotSize}, engine::Color::black());
    auto& slot = picture.gameObject().addComponent<CellScript>();
    slot.cell = cell;
    slot.stateUI = &meter;
    auto& ring = engine::ui::createImage(picture.gameObject(), "Frame", {0, 0}, {kSlotSize, kSlotSize});
    ring.sprite = frame;
    // The frame covers the whole slot, so it must let touches through to the picture that carries
    // the script.
    ring.raycastTarget = false;
    slot.showPictures(false);
    return slot;
}

// Centres the columns on x 0 and goes down row by row. With 5 columns, index 7 is row 1, column 2,
// at (0, -40). With 4 columns, index 0 is at x -150: the division is done in float to keep the
// half column. `columns` must not be 0.
engine::Vec2 gridPlace(int index, int columns) {
    const int row = index / columns, column = index % columns;
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kSlotSpacing, kGridTop - static_cast<float>(row) * kSlotSpacing};
}

ItemStateUi& addMeter(engine::GameObject& canvas, const content::LoadFiles* files) {
    auto& panel = engine::ui::createRect(canvas, "ItemState", {0, kMeterY}, {ItemStateUi::kSegments * (kSegmentWidth + kSegmentGap), kSegmentHeight}).gameObject();
    panel.setActive(false);  // shown by item use
    auto& meter = panel.addComponent<ItemStateUi>();
    // Without a content set the segments have no picture, but the meter is still built in full.
    const engine::SpritePtr segmentPicture = files ? files->GetSprite("BlinkMeter.jpg") : nullptr;
    for (int i = 0; i < ItemStateUi::kSegments; ++i) {
        // Segments stand 18 apart, 16 wide plus a gap of 2, and the row is centred on the panel.
        const float x = (static_cast<float>(i) - (ItemStateUi::kSegments - 1) / 2.0f) * (kSegmentWidth + kSegmentGap);
        auto& segment = engine::ui::createImage(panel, "Segment", {x, 0}, {kSegmentWidth, kSegmentHeight});
        segment.sprite = segmentPicture;
        segment.raycastTarget = false;
        segment.gameObject().setActive(false);
        // Added from left to right, so the index in metters is also the place in the row.
        meter.metters.emplace_back(&segment.gameObject());
    }
    return meter;
}

}  // namespace

Inventory& createInventoryScreen(engine::World& world, engine::GameObject* controls) {
    const content::LoadFiles* files = contentOwner(world);
    auto& canvas = engine::ui::createCanvas(world, "Inventory", kInventoryCanvasOrder).gameObject();
    canvas.setTag("Inventory");
    // Must run before the lookup of ItemsStatus below, since this call adds that component to the
    // canvas.
    addWornItemPanels(world, canvas);
    auto& inventory = canvas.addComponent<Inventory>();
    inventory.itemStatus = canvas.getComponent<ItemsStatus>();
    // `controls` may be null; the inventory then gets no entry for them here.
    if (controls) inventory.input.emplace_back(controls);

    ItemStateUi& meter = addMeter(canvas, files);
    inventory.stateUI = &meter;
    const engine::SpritePtr frame = frameSprite();
    auto& grid = engine::ui::createRect(canvas, "Slots", {0, 0}, {0, 0}).gameObject();
    grid.getComponent<engine::ui::RectTransform>()->stretchToParent();
    // Ten slots, cells 0 to 9, added in cell order so that an index in ics equals the slot's cell.
    for (int i = 0; i < kGridColumns * kGridRows; ++i)
        inventory.ics.emplace_back(&addSlot(grid, "Slot", gridPlace(i, kGridColumns), i, frame, meter));
    auto& view = engine::ui::createRect(canvas, "ClipboardView", {0, 0}, {0, 0}).gameObject();
    view.getComponent<engine::ui::RectTransform>()->stretchToParent();
    // The same placing with four columns, so these entries lie over the area of the grid. Here too
    // the list index equals the cell.
    for (int entry = 0; entry < static_cast<int>(kClipboardEntries); ++entry)
        inventory.clipboardICS.emplace_back(&addSlot(view, "Entry", gridPlace(entry, kClipboardColumns), entry, frame, meter));

    // Clear until an item is held up in it.
    auto& held = engine::ui::createImage(canvas, "UseIt", kUseItAt, kUseItSize, engine::Color::clear());
    held.raycastTarget = false;
    held.gameObject().setActive(false);
    // The inventory gets the object, not the image, as the whole object is what is switched off
    // above.
    inventory.useit = &held.gameObject();

    // Tab on a touch screen; it stays on screen while the panel is open, to close it.
    auto& button = frontend::addControl<engine::OnScreenButton>(canvas, "InventoryButton", kInventoryButton);
    button.key = engine::KeyCode::Tab;
    return inventory;
}

}  // namespace items
