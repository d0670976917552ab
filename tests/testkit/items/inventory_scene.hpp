#pragma once
// A play scene for the inventory's tests: the content owner with named clips,
// the hub with its pop-up line, the player with stand-ins for its condition,
// a catalogue of small item templates, the pick-up icon, the inventory's
// screen as the game builds it, and the pointer through the UI system.
#include <string>
#include <vector>

#include "content/lookup/resources_manager.hpp"
#include "testkit/customrooms/fake_customrooms.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "engine/ui/ui_system.hpp"
#include "items/cell_script.hpp"
#include "items/cup.hpp"
#include "items/inventory.hpp"
#include "items/item_script.hpp"
#include "items/item_state_ui.hpp"
#include "items/items_status.hpp"
#include "items/screen/inventory_screen.hpp"
#include "player/look_at_some_point.hpp"
#include "testkit/world/world_scene.hpp"

namespace itemstest {

using worldtest::clip;

struct ItemKind {
    std::string name;
    int s = 0;
    int itemInt = 0;
    int pickSound = 0;
    std::string text;
};

// A template like the built-in items: record, saved identity, a resting body
// and a box collider; a cup also its liquid and a drink. Copies are named
// after the template.
inline engine::TemplatePtr itemTemplate(const ItemKind& kind) {
    return engine::makeTemplate(kind.name, [kind](engine::GameObject& root) {
        auto& item = root.addComponent<items::ItemScript>();
        item.prefab = kind.name;
        item.itemText = kind.text.empty() ? kind.name : kind.text;
        item.s = kind.s;
        item.ItemInt = kind.itemInt;
        item.pickSound = kind.pickSound;
        item.img = kind.name + ".jpg";
        item.spr = std::make_shared<engine::Sprite>();
        item.spr->name = kind.name;
        root.addComponent<testkit::FakeLevelObject>();
        root.setName(kind.name);  // as the game's saved identity names a copy after its template
        auto& body = root.addComponent<engine::Rigidbody>();
        body.setIsKinematic(true);
        body.setUseGravity(false);
        root.addComponent<engine::BoxCollider>().setSize({0.2f, 0.05f, 0.2f});
        if (kind.name == "cup") {
            auto& cup = root.addComponent<items::Cup>();
            cup.cylinder = &root.createChild("Liquid").addComponent<engine::MeshRenderer>();
            auto drink = std::make_shared<items::ZEV294CupsType>();
            drink->names = {"water"};
            cup.cup = drink;
        }
    });
}

// The names every test may pick up, with the numbers the tests read back.
inline std::vector<ItemKind> defaultItems() {
    std::vector<ItemKind> kinds = {{"key1", 0, 0, 2},     {"key3", 0, 0, 2},       {"key6", 0, 0, 2},     {"clipboard", 0, 0, 0},
                                   {"docORI", 0, 0, 0},   {"doc173", 0, 0, 0},     {"docL1", 0, 0, 0},    {"firstaid", 0, 0, 3},
                                   {"finefirstaid", 0, 0, 3}, {"firstaid2", 0, 0, 3}, {"vest", 0, 0, 3},  {"finevest", 0, 0, 3},
                                   {"gasmask", 1, 1, 3},  {"finegasmask", 1, 2, 3}, {"nvgoggles", 1, 4, 3}, {"veryfinenvgoggles", 1, 6, 3},
                                   {"zev1499", 1, 7, 3},  {"zev178", 1, 11, 3},     {"radio", 2, 1, 1},    {"brokenradio", 2, 2, 1},
                                   {"cup", 0, 0, 1},      {"zev714", 0, 0, 1},      {"zev148ingot", 0, 0, 1}, {"navU", 0, 0, 2},
                                   {"playingcard", 0, 0, 2}, {"badge1", 0, 0, 2},   {"leaflet", 0, 0, 0},  {"syringe", 0, 0, 2},
                                   {"finesyringe", 0, 0, 2}, {"veryfinesyringe", 0, 0, 2}, {"cigarette", 0, 0, 0}, {"420", 0, 0, 0},
                                   {"420s", 0, 0, 0},     {"420sj", 0, 0, 0},       {"zev500", 0, 0, 2},   {"zev500death", 0, 0, 2},
                                   {"pill", 0, 0, 2},     {"zev427", 0, 0, 1},      {"zev513", 0, 0, 1},   {"zev1025", 0, 0, 0},
                                   {"zev860", 0, 0, 1},   {"veryfinefirstaid", 0, 0, 1}, {"screen"}, {"veryfinevest"}, {"killbat"},
                                   {"1123"},              {"1162"},                 {"294"}};
    return kinds;
}

class InventoryScene : public worldtest::Scene {
public:
    explicit InventoryScene(engine::Vec3 playerAt = {}) {
        input = &world.addSystem<engine::Input>();
        ui = &world.addSystem<engine::ui::UiSystem>(world);
        content::GameModSounds& s = sounds();
        for (int n = 0; n < 4; ++n) s.PickSFX.push_back(clip("PickItem" + std::to_string(n)));
        s.IntroLightSFX = {clip("Light1"), clip("Light2")};
        s.ZEV1162Exchange = {clip("Exchange0"), clip("Exchange1")};
        s.ZEV1162BodyHorrorExchange = {clip("BodyHorrorExchange1")};
        s.ZEV513Bell = {clip("Bell1"), clip("Bell2"), clip("Bell3")};
        s.Music = {clip("420J.ogg")};
        s.ZEV294 = {clip("slurp"), clip("burn")};
        s.gateB = {clip("Nuke2")};
        s.ZEV427 = {clip("Effect"), clip("Transform")};
        addHub();
        auto& controls = world.createObject("input");
        hub->input = &controls;
        addPlayer(playerAt);
        player.object->addComponent<engine::CharacterController>();
        blink = &player.object->addComponent<testkit::FakeBlink>();
        blur = &player.object->addComponent<testkit::FakeMotionBlur>();
        controller = &player.object->addComponent<testkit::FakeController>();
        look = &player.object->createChild("Camera").addComponent<player::LookAtSomePoint>();
        achievements = &world.createObject("Achievements").addComponent<testkit::FakeAchievements>();
        auto& icon = world.createObject("PickUpSymbol");
        icon.setTag("pickupsymbol");
        hand = &icon.addComponent<testkit::FakeHandIcon>();
        auto& catalogueObject = world.createObject("ResourcesManager");
        catalogue = &catalogueObject.addComponent<content::ResourcesManager>();
        for (const ItemKind& kind : defaultItems()) catalogue->Objects.push_back(itemTemplate(kind));
        inventory = &items::createInventoryScreen(world, &controls);
        status = inventory->itemStatus.get();
        auto& overlay = world.createObject("nvsuper");  // the play screen's, which the game hands over
        overlay.setActive(false);
        status->nvsuper = &overlay;
        inventory->Player = player.object;
        world.runFrames(1);
    }

    // A copy of the catalogue's item lying in the world.
    items::ItemScript& place(const std::string& name, engine::Vec3 at) {
        engine::GameObject& o = world.instantiate(catalogue->GetObject(name), at, engine::Quat::identity());
        return *o.getComponent<items::ItemScript>();
    }
    // Straight into the inventory, as a pick-up of the catalogue's template does.
    void give(const std::string& name) { inventory->AddItem(world.prototypeOf(catalogue->GetObject(name))); }

    items::CellScript& slot(std::size_t i) { return *inventory->ics[i]; }
    std::vector<std::string> slotNames() {
        std::vector<std::string> out;
        for (const auto& s : inventory->ics) out.push_back(s->name);
        return out;
    }
    // Screen point of a slot's centre.
    engine::Vec2 at(const items::CellScript& s) const { return s.position2(); }

    void press(engine::KeyCode key) {
        input->pressKey(key);
        world.step(engine::World::kHeadlessStep);
        input->releaseKey(key);
        world.step(engine::World::kHeadlessStep);
    }
    void openPanel() {
        if (!inventory->show) press(engine::KeyCode::Tab);
    }
    // A tap in the world (the use key: no widget is under it).
    void tapWorld() { press(engine::KeyCode::E); }
    // A mouse click on a screen point, as the player gives it: every reader of
    // the mouse sees it, the widgets and the world alike.
    void click(engine::Vec2 p, engine::ui::PointerButton button = engine::ui::PointerButton::Left) {
        const int b = button == engine::ui::PointerButton::Right ? 1 : 0;
        input->moveMouseTo(p);
        input->pressMouseButton(b);
        world.step(engine::World::kHeadlessStep);
        input->releaseMouseButton(b);
        world.step(engine::World::kHeadlessStep);
    }
    // Presses on a slot and drags it to a point in steps, then lets go.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        ui->pointerDown(from);
        for (int i = 1; i <= 5; ++i) ui->pointerMove(from + (to - from) * (static_cast<float>(i) / 5));
        ui->pointerUp(to);
        world.step(engine::World::kHeadlessStep);
    }
    // World objects that carry an item of that name.
    std::size_t lyingInWorld(const std::string& name) {
        std::size_t n = 0;
        for (auto* item : world.findObjectsOfType<items::ItemScript>(true))
            if (item->prefab == name && !item->gameObject().destroyPending()) ++n;
        return n;
    }

    engine::Input* input = nullptr;
    engine::ui::UiSystem* ui = nullptr;
    testkit::FakeBlink* blink = nullptr;
    testkit::FakeMotionBlur* blur = nullptr;
    testkit::FakeController* controller = nullptr;
    player::LookAtSomePoint* look = nullptr;
    testkit::FakeAchievements* achievements = nullptr;
    testkit::FakeHandIcon* hand = nullptr;
    content::ResourcesManager* catalogue = nullptr;
    items::Inventory* inventory = nullptr;
    items::ItemsStatus* status = nullptr;
};

}  // namespace itemstest
