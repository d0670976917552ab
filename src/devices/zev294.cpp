/*
 * Enabling the component opens the panel and disabling it closes it. onEnable works out the scale
 * and centre for the present screen, and each later press is tested against those stored numbers.
 * A press edits the shared input text or, on Enter, starts DispenseDrink, which locks the panel
 * through canuse and has FinishDispense called after a delay. That text also serves as the status:
 * FinishDispense reads it to tell a served drink, which closes the panel, from a refusal, which
 * clears the field and unlocks it.
 */
#include "devices/zev294.hpp"

#include <cmath>

#include "content/lookup/load_files.hpp"
#include "devices/missing_reference.hpp"
#include "devices/player_sound.hpp"
#include "devices/zev294_keyboard.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/platform/text.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "events/api/event_services.hpp"
#include "items/api/drink_cups.hpp"
#include "items/api/world_items.hpp"
#include "world/room_templates.hpp"

namespace devices {

namespace {

struct ScreenSize {
    int width, height;
};
ScreenSize screenSize(const engine::World& w) {
    const auto* s = w.system<engine::Screen>();
    return s ? ScreenSize{s->width(), s->height()} : ScreenSize{engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight};
}

// A finger on the screen or the primary mouse button held.
bool pointerHeld(const engine::Input& in) { return in.touchCount() > 0 || in.getMouseButton(0); }

// The first finger takes precedence over the mouse; front() may be read only because the count was
// tested first.
engine::Vec2 pointer(const engine::Input& in) {
    return in.touchCount() > 0 ? in.touches().front().position : in.mousePosition();
}

void setActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// The name must match the text DispenseDrink passes to invoke.
void ZEV294::describeMethods(engine::MethodTable& m) const { m.add("FinishDispense", &ZEV294::FinishDispense); }

// A missing part is only reported here, so the other methods test their handles again before use.
void ZEV294::start() {
    if (!panel294 || !zev294input || !text || !cup) reportMissing(*this, "panel, typing field or cup");
    else if (!cup->getComponent<items::CupService>()) reportMissing(*this, "drink record on its cup");
}

void ZEV294::onEnable() {
    engine::World& w = world();
    const auto* in = w.system<engine::Input>();
    // The tap that opened the panel is still down: it must not type.
    touchPressed = in && pointerHeld(*in);
    if (auto* files = w.findObjectOfType<content::LoadFiles>(); files && !files->original && panel294)
        if (auto* image = panel294->getComponentInChildren<engine::ui::Image>(true)) image->sprite = files->GetSprite("294panel");
    // Read before the overlay is hidden below, so that onDisable can put back the state it had,
    // shown or not.
    overlayWasActive = overlay && overlay->activeSelf();
    const ScreenSize size = screenSize(w);
    // A screen of 1600 by 960 gives 2 for both scales; the two differ when the screen's
    // proportions are not 800 by 480.
    scaleX = static_cast<float>(size.width) / kZEV294ScreenWidth;
    scaleY = static_cast<float>(size.height) / kZEV294ScreenHeight;
    placeText();
    centerX = static_cast<float>(size.width / 2);
    centerY = static_cast<float>(size.height / 2);
    input.clear();
    show();
    canuse = true;
    setActive(overlay, false);
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) setActive(hub->input, false);
    setActive(panel294, true);
    setActive(zev294input, true);
}

// The field keeps its place on the panel, which covers the screen whatever its size.
void ZEV294::placeText() {
    if (!text) return;
    engine::ui::RectTransform* rect = text->rectTransform();
    if (!rect) return;
    rect->setAnchors({0, 1}, {0, 1});
    // The anchor is the top left corner, so the downward distance is negative. At scale 2 the
    // field lies at (860, -286), measures 280 by 50 and has a font of 40.
    rect->setAnchoredPosition({kZEV294TextX * scaleX, -kZEV294TextY * scaleY});
    rect->setSizeDelta({kZEV294TextWidth * scaleX, kZEV294TextHeight * scaleY});
    text->fontSize = std::max(1, static_cast<int>(std::lround(kZEV294TextFont * scaleY)));
}

// The overlay returns to its recorded state, but the hub's input is switched on whatever it was
// before.
void ZEV294::onDisable() {
    setActive(zev294input, false);
    setActive(panel294, false);
    setActive(overlay, overlayWasActive);
    if (auto* hub = world().findObjectOfType<world::RoomTemplates>()) setActive(hub->input, true);
}

void ZEV294::show() {
    if (text) text->text = input;
}

void ZEV294::update() {
    const auto* in = world().system<engine::Input>();
    if (!in) return;
    // While a drink pours or a refusal is shown, canuse is false and this key does nothing. It
    // closes the panel; the on-screen Backspace cell only removes a character.
    if (in->getKeyDown(engine::KeyCode::Backspace) && canuse) {
        setEnabled(false);
        return;
    }
    if (pointerHeld(*in)) {
        if (canuse && !touchPressed) {
            const engine::Vec2 at = pointer(*in);
            press(at.x, at.y);
            // Enter has replaced the input with a status message by now, so this one call draws
            // both typed text and messages.
            show();
            touchPressed = true;
        }
    } else {
        // Let go of the screen and of the mouse alike: a held button types once.
        touchPressed = false;
    }
}

// The click depends on the picture's bounds, the typing on zev294KeyAt alone: row -1 at column 5
// types a 4 without a click.
void ZEV294::press(float x, float y) {
    const ZEV294Cell cell = zev294CellAt(x, y, centerX, centerY, scaleX, scaleY);
    if (zev294OnPanel(cell))
        if (const content::GameModSounds* sounds = activeSounds(world())) playOnPlayer(world(), sounds->ButtonUse);
    const ZEV294Key key = zev294KeyAt(cell);
    switch (key.kind) {
        case ZEV294Key::Kind::Append: input += key.text; break;
        case ZEV294Key::Kind::Backspace:
            if (!input.empty()) input.pop_back();
            break;
        case ZEV294Key::Kind::Enter: DispenseDrink(); break;
        case ZEV294Key::Kind::None: break;
    }
}

items::ZEV294CupsType* ZEV294::getCup(const std::string& typed) const {
    auto* hub = world().findObjectOfType<world::RoomTemplates>();
    return hub ? hub->getCup(typed) : nullptr;
}

void ZEV294::DispenseDrink() {
    engine::World& w = world();
    const content::GameModSounds* sounds = activeSounds(w);
    float wait = kRefusalSeconds;
    if (items::ZEV294CupsType* drink = getCup(input)) {
        // The typed name is copied before the status text overwrites it, because the served cup
        // still needs it.
        const std::string typed = input;
        input = kDispensing;
        wait = pour(*drink);
        serve(*drink, typed);
    } else {
        input = kOutOfRange;
        if (sounds) playOnPlayer(w, content::LoadFiles::GetClip(sounds->ZEV294, "outofrange"));
    }
    // Success waits for the length of the pour, a refusal for four seconds. canuse stays false
    // until FinishDispense or the next onEnable.
    invoke("FinishDispense", wait);
    canuse = false;
}

// Plays the drink's pouring clip on the player; the pour lasts as long as the clip.
float ZEV294::pour(const items::ZEV294CupsType& drink) {
    const content::GameModSounds* sounds = activeSounds(world());
    if (!sounds) return kSilentPourSeconds;
    const std::string& named = drink.dispenseSound;
    const std::string lower = engine::text::toLowerAscii(named);
    engine::AudioClipPtr clip;
    // "Horror" is matched with its case and before "dispense", so a name holding both is sought
    // among the horror sounds. "Dispense2" is looked up as "dispense2"; a name with neither word
    // plays "dispense1".
    if (engine::text::contains(named, "Horror")) {
        clip = content::LoadFiles::GetClip(sounds->HorrorSFX, named);
    } else if (engine::text::contains(lower, "dispense")) {
        clip = content::LoadFiles::GetClip(sounds->ZEV294dispense, lower);
    } else {
        clip = content::LoadFiles::GetClip(sounds->ZEV294dispense, "dispense1");
    }
    if (!clip) return kSilentPourSeconds;
    playOnPlayer(world(), clip);
    return clip->length();
}

void ZEV294::serve(items::ZEV294CupsType& drink, const std::string& typed) {
    if (!cup) return;
    engine::World& w = world();
    engine::GameObject* poured = w.instantiateCopy(*cup, cup->transform().position(), engine::Quat::identity());
    if (!poured) return;
    // The copy is switched on explicitly, so the template at the outlet may itself stay inactive.
    poured->setActive(true);
    if (auto* record = poured->getComponent<items::CupService>()) record->SetCup(&drink, typed, false);
    if (auto* item = poured->getComponent<items::ItemScriptService>()) item->setCanuse(true);
    // The machine's own item record, on this same object, is given the new cup and made unusable,
    // while the cup has just been made usable.
    if (auto* machine = gameObject().getComponent<items::ItemScriptService>()) {
        machine->setCantTouch(poured);
        machine->setCanuse(false);
    }
    if (auto* icon = w.findComponentWithTag<events::TttService>("pickupsymbol")) icon->ShowPickUpObject(nullptr, "");
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->usehand = poured;
}

void ZEV294::FinishDispense() {
    // No key types a full stop, so typed text cannot be mistaken for this status.
    if (input == kDispensing) {
        setEnabled(false);
        return;
    }
    input.clear();
    show();
    canuse = true;
}

}  // namespace devices
