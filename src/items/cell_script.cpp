/*
 * Keeps what an inventory slot holds and carries it out of the slot: into a save record, into a
 * clipboard's entries or back into the world. The picture, `name` and `used` change together,
 * through UpdateState when a slot is filled and clear when it is emptied. RemoveItem is the
 * longest path: it checks that the item may go, makes the world object, hands it the slot's cup or
 * clipboard contents, and only then clears the slot. The two clipboard text functions turn the
 * entries into one string and back.
 */
#include "items/cell_script.hpp"

#include "customrooms/api/level_object_service.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "items/cup.hpp"
#include "items/inventory.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/api/player_services.hpp"

namespace items {

namespace {

// A text shorter than the prefix is no error: substr stops at its end, so "do" is compared whole
// with "doc" and fails.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// What a clipboard holds: papers, cards and a few small flat things.
bool clipboardTakes(std::string_view name) {
    return startsWith(name, "doc") || startsWith(name, "key") || name == "zev860" || name == "badge1" ||
           name == "playingcard";
}

}  // namespace

bool isFree(const std::optional<std::string>& entry) { return !entry || entry->empty(); }

// With "doc173" first, "key1" third and the rest free, the text is "doc173::key1::::::". Absent
// and empty entries come out alike, and a name must not contain ':' or it would be read back as
// two.
std::string clipboardText(const ClipboardEntries& entries) {
    std::string text;
    for (const auto& entry : entries) {
        if (entry) text += *entry;
        text += ':';
    }
    return text;
}

ClipboardEntries clipboardEntries(std::string_view text) {
    ClipboardEntries entries;
    if (text.empty()) return entries;
    std::size_t i = 0, start = 0;
    while (i < entries.size()) {
        const std::size_t colon = text.find(':', start);
        // For "key1:" the first pass stores "key1" and moves start to 5, the text's end; the
        // second finds no colon, stores an empty piece and stops. The other six entries stay
        // absent, which isFree treats the same as empty.
        entries[i++] = std::string(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return entries;
}

engine::ui::Image* CellScript::picture() const { return gameObject().getComponent<engine::ui::Image>(); }

void CellScript::showPictures(bool shown) {
    for (engine::ui::Image* image : gameObject().getComponentsInChildren<engine::ui::Image>(true)) image->setEnabled(shown);
}

bool CellScript::picturesShown() const {
    const engine::ui::Image* image = picture();
    return image && image->enabled();
}

engine::Vec2 CellScript::position2() const {
    const engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

void CellScript::UpdateState() {
    engine::ui::Image* image = picture();
    if (!image) return;
    image->color = used ? engine::Color::white() : engine::Color::black();
    image->sprite = used ? img : nullptr;
}

// The other fields, such as `s`, `itInt` and the cup, keep their old values, so they describe a
// held item only while `used` is true.
void CellScript::clear() {
    if (engine::ui::Image* image = picture()) {
        image->color = engine::Color::black();
        image->sprite = nullptr;
    }
    img = nullptr;
    name.clear();
    used = false;
}

void CellScript::DeleteItem() {
    if (used) clear();
}

void CellScript::SetCup(const ZEV294CupsType* type, bool drunk) {
    cup = type ? std::make_shared<ZEV294CupsType>(*type) : nullptr;
    cupUsed = drunk;
}

SaveableCellData CellScript::GetSaveObject() const {
    SaveableCellData record;
    record.id = cell;
    record.str = name;
    record.s1 = s;
    record.it = itInt;
    record.used = used;
    // The drink is recorded whatever the slot holds now: emptying a slot leaves its cup.
    if (cup && !cup->names.empty()) {
        record.cupUsed = cupUsed;
        record.cupName = cup->names.front();
    }
    record.clipboardItems = clipboardItems;
    record.battery = battery;
    return record;
}

// The first free entry takes the name, so gaps are refilled before later places. The caller
// empties the source slot only on true; both refusals leave the entries as they were.
bool CellScript::AddToClipboard(const std::string& itemName) {
    if (!clipboardTakes(itemName)) {
        showText(world(), kCannotCombine);
        return false;
    }
    for (auto& entry : clipboardItems) {
        if (!isFree(entry)) continue;
        entry = itemName;
        showText(world(), startsWith(itemName, "doc") ? kDocumentFiled : kItemFiled);
        return true;
    }
    showText(world(), kClipboardFull);
    return false;
}

void CellScript::freeViewedEntry() {
    if (!clipBoard) return;
    // A negative number turns into a huge one here, so the single bound below rejects it too.
    const auto entry = static_cast<std::size_t>(cell);
    if (entry < clipBoard->clipboardItems.size()) clipBoard->clipboardItems[entry] = std::string();
}

void CellScript::RemoveItem() {
    if (!used) return;
    engine::World& w = world();
    auto* inventory = w.findComponentWithTag<Inventory>("Inventory");
    ItemsStatus* worn = inventory ? inventory->itemStatus.get() : nullptr;
    // Head items must be taken off before they can be dropped; a worn radio is switched off
    // further down instead.
    if (worn && s == 1 && itInt == worn->s1) {
        showText(w, kCantDrop);
        return;
    }
    engine::TemplatePtr templ = itemTemplatePtr(w, name);
    engine::GameObject* player = inventory ? inventory->Player.get() : nullptr;
    // An item that can't be put down again (no template of its name, from a
    // damaged save; no player to drop it at) stays in its slot rather than vanish.
    if (!templ || !player) return;
    // Noted before ChangeItem, which may change the worn numbers this compares.
    const bool wornRadio = worn && s == 2 && itInt == worn->s2;
    if (wornRadio) worn->ChangeItem(2, 0);
    engine::GameObject& dropped = w.instantiate(templ, player->transform().position(), engine::Quat::identity());
    releaseIntoWorld(dropped);
    if (engine::ui::Image* image = picture()) {
        image->color = engine::Color::black();
        image->sprite = nullptr;
    }
    if (s == 0) {
        if (worn) takeOff(*worn);
        // A slot with no drink recorded counts as empty, just like one already drunk, so the
        // dropped cup drains itself.
        if (name == "cup")
            if (auto* c = dropped.getComponent<Cup>())
                c->SetCup(cup.get(), cup && !cup->names.empty() ? cup->names.front() : std::string(), cupUsed || !cup);
        // The dropped object keeps the filed names only as this text in its room ID.
        if (name == "clipboard")
            if (auto* identity = dropped.getComponent<customrooms::LevelObjectService>())
                identity->setRoomID(clipboardText(clipboardItems));
        freeViewedEntry();
    } else if (!wornRadio) {
        cup = nullptr;
    }
    // The sound is chosen by name, so it has to come before clear wipes the name.
    playPickSound(w, name);
    clear();
}

// A ring or vest put down is no longer worn: neither its stamina limit nor its
// protection stays behind with the player.
void CellScript::takeOff(ItemsStatus& worn) {
    if (name == "zev714" && worn.wearing714) {
        worn.wearing714 = false;
        if (auto* stamina = engine::findProvider<player::StaminaService>(world())) stamina->ChangeMaxStamina(19);
    }
    // Dropping a spare leaves the worn one alone: with wearingVest at 3, putting down "vest"
    // changes nothing, while "finevest" sets it back to 1.
    if ((name == "vest" && worn.wearingVest == 2) || (name == "finevest" && worn.wearingVest == 3)) worn.wearingVest = 1;
}

}  // namespace items

namespace items {

// The picture, cup, clipboard entries and handles are not in this table, so whatever works through
// it does not see them.
void CellScript::describeFields(engine::FieldTable& f) const {
    f.add("cell", &CellScript::cell);
    f.add("name", &CellScript::name);
    f.add("s", &CellScript::s);
    f.add("itInt", &CellScript::itInt);
    f.add("used", &CellScript::used);
    f.add("cupUsed", &CellScript::cupUsed);
    f.add("battery", &CellScript::battery);
}

}  // namespace items
