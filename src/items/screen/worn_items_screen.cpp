// The worn-item record and what it shows: the head item's overlay, the
// document viewer with its own controls and the save button of monitors, and
// the radio's panels.
#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/widgets.hpp"
#include "frontend/play/pause_menu.hpp"
#include "frontend/play/play_hud.hpp"
#include "items/document_names.hpp"
#include "items/item_world.hpp"
#include "items/items_status.hpp"
#include "items/radio.hpp"
#include "items/screen/inventory_screen.hpp"

namespace items {

namespace {

// The regions and sizes here are layout only; the keys that the buttons stand for are set where
// the buttons are made.
constexpr engine::ScreenRegion kCloseViewer{0.86f, 0.05f, 0.1f, 0.14f};
constexpr engine::ScreenRegion kNextChannel{0.12f, 0.05f, 0.06f, 0.1f};
constexpr engine::ScreenRegion kPreviousChannel{0.03f, 0.05f, 0.06f, 0.1f};
constexpr engine::Vec2 kRadioAt{-470, -230}, kRadioSize{300, 110};
constexpr engine::Color kPanel{0.08f, 0.09f, 0.08f, 0.85f};
constexpr engine::Color kRadioInk{0.55f, 0.95f, 0.55f, 1};

// A flat see-through tint over the whole screen, for what has no picture of its own.
engine::SpritePtr tint(const char* name, engine::Color left, engine::Color right) {
    // Two pixels side by side are enough: the left and right colours are stretched with the image
    // over the screen.
    auto texture = std::make_shared<engine::Texture>();
    texture->name = name;
    texture->width = 2;
    texture->height = 1;
    // Bytes go in as red, green, blue, alpha, left pixel first. The cast cuts off the fraction, so
    // an alpha of 0.22 is 56.1 and becomes 56. Channels must lie within 0 to 1, or the value won't
    // fit a byte.
    for (engine::Color c : {left, right})
        for (float channel : {c.r, c.g, c.b, c.a}) texture->rgba.push_back(static_cast<std::uint8_t>(channel * 255));
    return engine::makeSprite(texture);
}

// The zero size is a placeholder until the image is stretched to its parent. It takes no touches,
// so the controls under it keep working while it is shown, and it starts switched off.
engine::GameObject& fullScreen(engine::GameObject& canvas, const char* name, engine::Color color = engine::Color::white()) {
    auto& image = engine::ui::createImage(canvas, name, {0, 0}, {0, 0}, color);
    image.rectTransform()->stretchToParent();
    image.raycastTarget = false;
    image.gameObject().setActive(false);
    return image.gameObject();
}

// Starts with an empty text; the Radio component or the caller fills it in.
engine::ui::Text& radioText(engine::GameObject& panel, const char* name, engine::Vec2 at, engine::Vec2 size, int fontSize) {
    auto& text = engine::ui::createText(panel, name, "", at, size, fontSize);
    text.color = kRadioInk;
    text.raycastTarget = false;
    return text;
}

// Builds the working radio and the broken one in the same place and hands both to the record, each
// switched off. Radio::onEnable uses the sources, texts and controls set here, so they must all be
// connected before the panel is first switched on.
void addRadio(engine::GameObject& canvas, ItemsStatus& status) {
    // The radio's sounds go on while the open inventory pauses the rest: its object's name says so.
    auto& panel = engine::ui::createImage(canvas, "RadioObj", kRadioAt, kRadioSize, kPanel);
    panel.raycastTarget = false;
    engine::GameObject& object = panel.gameObject();
    object.setActive(false);  // switched on by the worn radio only
    auto& radio = object.addComponent<Radio>();
    // The order matters, as Radio picks sources by index: 0 static, 1 alarm, 2 station and most
    // voice clips, 3 the squad, 4 the remaining voice clips.
    for (auto& source : radio.sources) source = &object.addComponent<engine::AudioSource>();
    radio.textCHN = &radioText(object, "CHN", {-110, 25}, {60, 30}, 18);
    radio.textN = &radioText(object, "Channel", {-60, 25}, {40, 30}, 18);
    radio.textSTR = &radioText(object, "Marquee", {0, -20}, {280, 30}, 16);
    // The controls hang on the canvas, not on the radio's panel, so hiding the panel doesn't hide
    // them. Radio switches them in onEnable and onDisable through `input`.
    auto& controls = engine::ui::createRect(canvas, "RadioControls", {0, 0}, {0, 0}).gameObject();
    controls.getComponent<engine::ui::RectTransform>()->stretchToParent();
    // P and O are the keys that Radio::update reads, so a touch and a key press take the same
    // path.
    frontend::addControl<engine::OnScreenButton>(controls, "NextChannel", kNextChannel).key = engine::KeyCode::P;
    frontend::addControl<engine::OnScreenButton>(controls, "PreviousChannel", kPreviousChannel).key = engine::KeyCode::O;
    controls.setActive(false);
    radio.input = &controls;
    status.radio = &object;

    // Has no Radio component and no sound: just the panel with a fixed line.
    auto& broken = engine::ui::createImage(canvas, "RadioBroken", kRadioAt, kRadioSize, kPanel);
    broken.raycastTarget = false;
    radioText(broken.gameObject(), "Noise", {0, 0}, {280, 40}, 16).text = "- - - - - - -";
    broken.gameObject().setActive(false);
    status.radio_broken = &broken.gameObject();
}

}  // namespace

// Adds the ItemsStatus record to the canvas and fills in its pictures, sounds and panels.
// createInventoryScreen looks the record up right after this call.
void addWornItemPanels(engine::World& world, engine::GameObject& canvas) {
    const content::LoadFiles* files = contentOwner(world);
    auto& status = canvas.addComponent<ItemsStatus>();
    // Gives null when there is no content set, so the panels are built either way and merely lack
    // their pictures.
    auto picture = [files](std::string_view name) { return files ? files->GetSprite(name) : nullptr; };
    status.gasmask = picture("GasmaskOverlay.png");
    status.nvg = picture("NightVisionOverlay.png");
    status.zev178 = tint("GlassesOverlay", {0.9f, 0.1f, 0.1f, 0.22f}, {0.1f, 0.8f, 0.9f, 0.22f});
    status.decal427 = picture("decal427.png");
    status.documents = ItemsStatus::documentPictures(world);
    // Pushes an entry even for a null picture, so positions in monitors keep matching those in
    // kMonitorPictures.
    for (std::string_view name : kMonitorPictures) status.monitors.push_back(picture(name));
    status.overlay = &fullScreen(canvas, "Overlay");
    // The locket needs two sources because its late stage plays both sounds at once. They sit on
    // the canvas, so hiding a panel doesn't cut them off.
    status.zev427sourceEffect = &canvas.addComponent<engine::AudioSource>();
    status.zev427sourceTransform = &canvas.addComponent<engine::AudioSource>();

    auto& viewer = engine::ui::createImage(canvas, "Document", {0, 0}, {100, 100});
    viewer.raycastTarget = false;
    viewer.gameObject().setActive(false);
    status.documentObject = &viewer.gameObject();
    // Kept apart from the viewer's image, so the record can switch the picture and the close
    // button separately.
    auto& viewerControls = engine::ui::createRect(canvas, "DocumentControls", {0, 0}, {0, 0}).gameObject();
    viewerControls.getComponent<engine::ui::RectTransform>()->stretchToParent();
    frontend::addControl<engine::OnScreenButton>(viewerControls, "Close", kCloseViewer).key = engine::KeyCode::Backspace;
    viewerControls.setActive(false);
    status.input = &viewerControls;
    auto& save = engine::ui::createButton(canvas, "SaveButton", "Save", {0, -300}, {160, 44});
    save.gameObject().setActive(false);
    status.saveButton = &save.gameObject();
    // The pause menu's save at a monitor decides whether saving is allowed and writes how it went on this button.
    engine::Handle<engine::ui::Text> label = save.gameObject().getComponentInChildren<engine::ui::Text>(true);
    // The world is captured by reference and must outlive the button; the label is a copied
    // handle. The pause menu is looked up at each press, so it needn't exist yet when this screen
    // is built, and without one the press does nothing.
    save.onClick.addListener([&world, label] {
        if (auto* pause = world.findObjectOfType<frontend::PauseMenu>(true)) {
            // Set before the call, because SaveMonitor takes no argument and finds the label in
            // this field.
            pause->saveMonitor = label;
            pause->SaveMonitor();
        }
    });
    addRadio(canvas, status);
}

}  // namespace items
