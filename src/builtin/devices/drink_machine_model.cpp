// The drink machine: its cabinet with the keyboard and the outlet, the cup
// waiting there, and its panel, a screen-wide picture of the keyboard with the
// typing field, shown while the machine is in use.
#include "builtin/devices/device_builders.hpp"
#include "builtin/devices/outlet_cup.hpp"
#include "builtin/rooms/room_template.hpp"
#include "devices/zev294.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace builtin {
namespace {

using engine::Vec3;

// Sizes are width, height and depth. The builder derives the parts' offsets from them, so a change
// here moves the faces with it.
constexpr Vec3 kCabinet{0.9f, 1.9f, 0.7f};
constexpr Vec3 kKeypad{0.5f, 0.35f, 0.04f};
constexpr Vec3 kOutlet{0.3f, 0.3f, 0.06f};
constexpr Vec3 kOutletAt{0, 0.72f, 0.08f};  // where the cup stands, in front of the outlet
constexpr int kPanelOrder = 30;  // above the play screen's controls

// Prepares the cup without placing one: the meshes and materials are made here, and the function
// given to the template holds copies of their handles for whenever a cup is built. The paper is
// raised by 0.055, half its 0.11, so that the cup's origin lies at its foot.
engine::TemplatePtr cupTemplate(const DeviceKit& kit) {
    const engine::MeshPtr paper = engine::makeCylinderMesh(0.045f, 0.11f, 16, "Cup"),
                          liquid = engine::makeCylinderMesh(0.04f, 0.08f, 16, "Liquid");
    const engine::MaterialPtr white = kit.materials.plain({0.92f, 0.9f, 0.85f, 1}),
                              drink = kit.materials.plain({0.35f, 0.2f, 0.1f, 1});
    return engine::makeTemplate("294cup", [paper, liquid, white, drink](engine::GameObject& root) {
        addPart(root, "Paper", {0, 0.055f, 0}, {}, paper, white, false);
        addPart(root, "Liquid", {0, 0.06f, 0}, {}, liquid, drink, false);
        root.addComponent<engine::BoxCollider>().setSize({0.1f, 0.12f, 0.1f});
    });
}

// Adds the rect itself, so it is meant for objects that do not have one yet, and the parent needs
// a rect to stretch to.
engine::ui::RectTransform& screenWide(engine::GameObject& o) {
    auto& rect = o.addComponent<engine::ui::RectTransform>();
    rect.stretchToParent();
    return rect;
}

}  // namespace

// Everything that comes from the kit is fetched before the function is returned. The function
// captures a copy of the description and the handles, not the kit, so it does not depend on the
// kit's references when a room is built later.
DeviceBuilder drinkMachineBuilder(const DeviceSpec& device, const DeviceKit& kit) {
    const engine::MeshPtr cabinet = kit.meshes.get(PropShape::Box, kCabinet), keypad = kit.meshes.get(PropShape::Box, kKeypad),
                          outlet = kit.meshes.get(PropShape::Box, kOutlet);
    const engine::MaterialPtr body = kit.materials.textured("294.jpg"), keys = kit.materials.textured("keyboard.jpg"),
                              hole = kit.materials.plain({0.05f, 0.05f, 0.05f, 1});
    // Only the texture is kept, because the panel is drawn by a UI image and not by a mesh with a
    // material.
    const engine::TexturePtr panelPicture = kit.materials.textured("294panel.jpg")->mainTexture;
    const engine::TemplatePtr cup = cupTemplate(kit);
    return [device, cabinet, keypad, outlet, body, keys, hole, panelPicture, cup](engine::GameObject& room) {
        engine::GameObject& root = placeDevice(room, device, "294");
        // The front face lies in the device's z 0 plane and the bottom on the floor: the centre at
        // y 0.95 and z -0.35 makes the box span 0 to 1.9 and -0.7 to 0. The keypad's back rests on
        // that plane, while the outlet spans z -0.05 to 0.01, sunk into the cabinet with 0.01
        // showing.
        addPart(root, "Cabinet", {0, kCabinet.y / 2, -kCabinet.z / 2}, kCabinet, cabinet, body, true);
        addPart(root, "Keypad", {0, 1.25f, kKeypad.z / 2}, {}, keypad, keys, false);
        addPart(root, "Outlet", {0, 0.82f, kOutlet.z / 2 - 0.05f}, {}, outlet, hole, false);
        auto& machine = root.addComponent<devices::ZEV294>();
        machine.setEnabled(false);  // the player taking the machine opens it

        engine::GameObject& panelRoot = root.createChild("Panel294Canvas");
        panelRoot.addComponent<engine::ui::Canvas>().sortingOrder = kPanelOrder;
        // The panel and the field both stretch to this object, so it carries a rect of its own.
        panelRoot.addComponent<engine::ui::RectTransform>();
        engine::GameObject& panel = panelRoot.createChild("Panel294");
        screenWide(panel);
        auto& picture = panel.addComponent<engine::ui::Image>();
        // Without a texture the image simply gets no sprite; the panel object is still made,
        // because the machine is given it below.
        if (panelPicture) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = "294panel";
            sprite->texture = panelPicture;
            sprite->width = static_cast<float>(panelPicture->width);
            sprite->height = static_cast<float>(panelPicture->height);
            picture.sprite = sprite;
        }
        picture.raycastTarget = false;
        engine::GameObject& field = panelRoot.createChild("ZEV294Input");
        screenWide(field);
        engine::GameObject& typed = field.createChild("Typed");
        typed.addComponent<engine::ui::RectTransform>();
        auto& text = typed.addComponent<engine::ui::Text>();
        text.color = {0.75f, 1, 0.75f, 1};
        text.alignment = engine::ui::TextAnchor::MiddleLeft;
        text.raycastTarget = false;
        // The two parts start hidden while their canvas stays active, so activating them is enough
        // to show them. The text hangs below the field and is hidden and shown with it.
        panel.setActive(false);
        field.setActive(false);
        machine.panel294 = &panel;
        machine.zev294input = &field;
        machine.text = &text;

        engine::GameObject& at = root.createChild("Outlet point");
        at.transform().setLocalPosition(kOutletAt);
        auto& place = at.addComponent<OutletCup>();
        // The template is handed over, not a cup; this function creates none itself.
        place.cup = cup;
        place.machine = &machine;
    };
}

}  // namespace builtin
