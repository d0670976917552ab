#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/pointer_events.hpp"
#include "items/api/drink_cups.hpp"

namespace engine::ui {
class Image;
}

namespace items {

class ItemStateUi;
class ItemsStatus;

inline constexpr std::size_t kClipboardEntries = 8;
// A clipboard's filed item names; an empty or absent entry is free.
using ClipboardEntries = std::array<std::optional<std::string>, kClipboardEntries>;

// The text a clipboard lying in the world keeps its entries in: each followed
// by ':', a free one written as nothing, so always eight colons.
std::string clipboardText(const ClipboardEntries& entries);
// The first eight pieces of such a text; pieces it lacks are free.
ClipboardEntries clipboardEntries(std::string_view text);
bool isFree(const std::optional<std::string>& entry);

// The record of a slot as a saved game keeps it.
struct SaveableCellData {
    int id = 0;
    std::string str;
    int s1 = 0;
    int it = 0;
    bool used = false;
    bool cupUsed = false;
    std::optional<std::string> cupName;
    ClipboardEntries clipboardItems;
    float battery = 0;
};

// One slot of the inventory screen, a picture that shows the item it holds. A
// press brings it to the front, a tap uses the item, a drag moves the slot:
// onto an empty slot (the two trade places), onto a clipboard (which files
// what it accepts), onto another item (refused) or away from the grid (the
// item drops into the world at the player).
class CellScript : public engine::Component,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerClickHandler,
                   public engine::ui::BeginDragHandler,
                   public engine::ui::DragHandler,
                   public engine::ui::EndDragHandler {
public:
    int cell = 0;  // the grid position's saved number; in the clipboard view, the entry shown
    engine::SpritePtr img;
    std::string name;  // the held item's template name; empty when the slot is empty
    int s = 0;         // worn-slot kind: 0 ordinary, 1 head, 2 radio
    int itInt = 0;     // the item's number within its kind
    bool used = false;
    engine::Handle<ItemStateUi> stateUI;
    std::shared_ptr<ZEV294CupsType> cup;  // a held cup's drink
    bool cupUsed = false;
    engine::Vec2 originalPos;
    bool dragged = false;
    ClipboardEntries clipboardItems;
    float battery = 0;
    engine::Handle<CellScript> clipBoard;  // in the clipboard view: the clipboard shown

    static constexpr const char* kCannotCombine = "You cannot combine these two items.";
    static constexpr const char* kClipboardFull = "The paperclip is not strong enough to hold any more items.";
    static constexpr const char* kDocumentFiled = "This document was added to the clipboard.";
    static constexpr const char* kItemFiled = "This item was added to the clipboard.";
    static constexpr const char* kCantDrop = "You cant drop this item";

    // Files the name into the clipboard this slot holds; true when filed.
    bool AddToClipboard(const std::string& itemName);
    // Empties the slot: the item was used up or filed.
    void DeleteItem();
    // Drops the held item into the world at the player.
    void RemoveItem();
    // Gives the slot its own copy of the drink.
    void SetCup(const ZEV294CupsType* type, bool drunk);
    // Redraws the picture from `used` and `img`.
    void UpdateState();
    SaveableCellData GetSaveObject() const;
    // Uses the held item (a tap on the slot).
    void UseItem();
    void UseCup();

    // Shows or hides the slot's pictures; a hidden slot takes no pointer events.
    void showPictures(bool shown);
    bool picturesShown() const;
    engine::Vec2 position2() const;

    void onPointerDown(const engine::ui::PointerEventData& e) override;
    void onPointerClick(const engine::ui::PointerEventData& e) override;
    void onBeginDrag(const engine::ui::PointerEventData& e) override;
    void onDrag(const engine::ui::PointerEventData& e) override;
    void onEndDrag(const engine::ui::PointerEventData& e) override;
    void describeFields(engine::FieldTable& f) const override;

private:
    engine::ui::Image* picture() const;
    void clear();
    void returnToStart();
    void dropOnto(CellScript& target);
    void moveEntryInto(CellScript& target);
    void freeViewedEntry();
    void takeOff(ItemsStatus& worn);
};

}  // namespace items
