#pragma once
// The inventory's part of the play screen: the object tagged "Inventory" with
// the inventory and the worn-item record, the grid of slots, the clipboard
// view, the held-up item, the use meter, the button that opens the panel, the
// head item's overlay, the document viewer and the radio's panels.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace items {

class Inventory;

inline constexpr int kGridColumns = 5, kGridRows = 2;
inline constexpr int kClipboardColumns = 4;
inline constexpr float kSlotSize = 80, kSlotSpacing = 100;

// Built over the active content set's pictures; `controls` are the touch
// controls of play, which the open panel hides.
Inventory& createInventoryScreen(engine::World& world, engine::GameObject* controls);

// The worn items' panels on the inventory's object (in worn_items_screen.cpp).
void addWornItemPanels(engine::World& world, engine::GameObject& inventory);

}  // namespace items
