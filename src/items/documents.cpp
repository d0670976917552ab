// The viewer of documents, the book's pages and monitor pictures, and what
// the worn-item record sets going when the level starts.
#include "content/lookup/load_files.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frontend/play/gm.hpp"
#include "items/document_names.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "player/look_at_some_point.hpp"
#include "world/room_templates.hpp"

namespace items {

namespace {

// The rect is the picture's own size divided by this: a 900 by 1200 picture is laid out at 600 by
// 800.
constexpr float kViewerScale = 1.5f;

void eraseAll(std::string& text, std::string_view part) {
    // The search restarts from the beginning after each cut, so a part that forms when the two
    // sides join goes too: "a.j.jpgpg" becomes "a.jpg", then "a". The part must not be empty: an
    // empty one is found at 0 forever and the loop would not end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

// Both extensions go: the documents kept as ".png" pictures open by their bare names too.
std::string pictureKey(std::string_view pictureName) {
    std::string key(pictureName);
    eraseAll(key, ".jpg");
    eraseAll(key, ".png");
    return key;
}

std::vector<engine::SpritePtr> ItemsStatus::documentPictures(const engine::World& world) {
    std::vector<engine::SpritePtr> pictures;
    const content::LoadFiles* files = contentOwner(world);
    // Without a content owner the list still has one null entry per name, so its length doesn't
    // depend on the content. showPicture skips the nulls.
    for (std::string_view name : kDocumentPictures) pictures.push_back(files ? files->GetSprite(name) : nullptr);
    return pictures;
}

// Only the picture's side is stripped of its extension, so the name must come bare: "note" finds
// "note.jpg", while "note.jpg" finds nothing. On no match, or without a viewer object, it returns
// false and leaves the viewer as it was.
bool ItemsStatus::showPicture(const std::vector<engine::SpritePtr>& pictures, std::string_view name) {
    const engine::SpritePtr* shown = nullptr;
    for (const engine::SpritePtr& picture : pictures)
        if (picture && pictureKey(picture->name) == name) shown = &picture;  // the last match stays
    if (!shown || !documentObject) return false;
    documentObject->setActive(true);
    if (auto* image = documentObject->getComponent<engine::ui::Image>()) image->sprite = *shown;
    if (auto* rect = documentObject->getComponent<engine::ui::RectTransform>())
        rect->setSize({(*shown)->width / kViewerScale, (*shown)->height / kViewerScale});
    return true;
}

void ItemsStatus::OpenDocument(std::string_view name) { showPicture(documents, name); }

void ItemsStatus::ShowScreen(std::string_view name) {
    engine::World& w = world();
    // The touch controls give way to the viewer's only when there is a picture
    // to view, so an unknown screen never leaves the player without controls.
    if (!name.empty() && showPicture(monitors, name)) {
        if (input) input->setActive(true);
        if (world::RoomTemplates* rooms = hub(w); rooms && rooms->input) rooms->input->setActive(false);
    }
    Player = playerObject(w);
    const auto* difficulty = w.findObjectOfType<frontend::GM>();
    // This part doesn't depend on a picture having been found: a screen with an empty name offers
    // the button too, provided the scene has a GM with its normal flag set.
    if (!saveButton || !difficulty || !difficulty->normal) return;
    if (auto* label = saveButton->getComponentInChildren<engine::ui::Text>(true)) {
        label->text = "Save";
        label->color = engine::Color::white();
    }
    saveButton->setActive(true);
}

void ItemsStatus::start() {
    engine::World& w = world();
    if (const content::GameModSounds* sounds = activeSounds(w)) {
        for (auto [source, clip] : {std::pair{zev427sourceEffect.get(), "Effect"}, std::pair{zev427sourceTransform.get(), "Transform"}}) {
            if (!source) continue;
            source->setClip(content::LoadFiles::GetClip(sounds->ZEV427, clip));
            source->setLoop(true);
        }
    }
    const content::LoadFiles* files = contentOwner(w);
    // With the original content, or no content at all, these fields keep the values they already
    // have.
    if (files && !files->original) {
        decal427 = files->GetSprite("decal427.png");
        gasmask = files->GetSprite("GasmaskOverlay.png");
        nvg = files->GetSprite("NightVisionOverlay.png");
        documents = documentPictures(w);
    }
    // The first tick comes after one full interval, not at once. The call goes by name, so the
    // string must match the one in describeMethods.
    invokeRepeating("LocketTick", kLocketSeconds, kLocketSeconds);
}

void ItemsStatus::describeMethods(engine::MethodTable& m) const { m.add("LocketTick", &ItemsStatus::LocketTick); }

void ItemsStatus::update() {
    engine::World& w = world();
    auto* in = w.system<engine::Input>();
    // Undoes ShowScreen's swap of the touch controls, and only while the viewer is up; at other
    // times the key does nothing here.
    if (in && in->getKeyDown(engine::KeyCode::Backspace) && documentObject && documentObject->activeSelf()) {
        documentObject->setActive(false);
        if (saveButton) saveButton->setActive(false);
        if (input) input->setActive(false);
        if (world::RoomTemplates* rooms = hub(w); rooms && rooms->input) rooms->input->setActive(true);
    }
    if (!monitor) return;
    engine::GameObject* player = Player ? Player.get() : playerObject(w);
    // Inventory sets the monitor when a screen without a picture is used. A player standing
    // exactly at the reach still counts as near; beyond it the view is released and the button
    // hidden.
    if (!player || engine::distance(player->transform().position(), monitor->transform().position()) <= kMonitorReach) return;
    if (auto* look = w.findObjectOfType<player::LookAtSomePoint>()) look->toLook = nullptr;
    if (saveButton) saveButton->setActive(false);
    // Clearing the handle makes the release happen once per use, so later frames don't reset a
    // look target set by something else.
    monitor = nullptr;
}

}  // namespace items
