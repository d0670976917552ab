/*
 * Builds a world with a working refining machine and gives tests short calls to feed it, start it
 * and see what came out. The constructor makes the sounds, player, catalogue and doors first, then
 * the machine that is wired to them, and runs two frames so that everything has started. A test
 * usually places items with intake, calls turnKey, moves on with runTo and reads the result with
 * lyingAt. The times given to runTo count from the latest turnKey.
 */
#pragma once
// The refining machine as its room holds it, without the room: the intake's
// volume with the controller, the two booth doors, the output point, the
// player standing well away, and a catalogue of small item templates.
#include <algorithm>
#include <string>
#include <vector>

#include "content/lookup/resources_manager.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "frontend/play/gm.hpp"
#include "items/item_script.hpp"
#include "refiner/zev914.hpp"
#include "testkit/devices/door_fixture.hpp"
#include "testkit/items/inventory_scene.hpp"
#include "testkit/world/world_scene.hpp"

namespace refinertest {

using engine::Vec3;

// The intake and the output are 10 apart, so a search of radius 2 around one never picks up items
// at the other.
inline constexpr Vec3 kIntake{0, 1, 0};
inline constexpr Vec3 kOutput{10, 1, 0};
inline constexpr Vec3 kAway{0, 1, -20};

// The pointers refer to objects held by the scene's world and must not be deleted or kept after
// the scene is gone.
struct MachineScene : worldtest::Scene {
    refiner::ZEV914* machine = nullptr;
    devices::DoorScript* door1 = nullptr;
    devices::DoorScript* door2 = nullptr;
    testkit::FakeBlink* blink = nullptr;
    frontend::GM* gm = nullptr;
    content::ResourcesManager* catalogue = nullptr;

    explicit MachineScene(const std::vector<std::string>& itemNames = defaultNames()) {
        // The clip is 14 seconds long, the time the tests wait for a run to end.
        sounds().Refining914SFX = worldtest::clip("Refining", 14);
        sounds().Death914SFX = worldtest::clip("PlayerDeath");
        sounds().ZEV513Refine = worldtest::clip("914Refine");
        addHub();
        addPlayer(kAway);
        player.object->addComponent<engine::CharacterController>();
        blink = &player.object->addComponent<testkit::FakeBlink>();
        gm = &world.createObject("GM").addComponent<frontend::GM>();
        gm->normal = true;
        auto& floor = world.createObject("Floor");
        floor.transform().setPosition({5, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>().setSize({40, 1, 40});
        catalogue = &world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
        // The catalogue holds just the names passed in, so a test that places or expects another
        // item must add it to the list.
        for (const std::string& name : itemNames) catalogue->Objects.push_back(itemstest::itemTemplate({name}));

        const engine::TemplatePtr door = devices::fixture::doorTemplate();
        door1 = world.instantiate(door, {0, 0, -2}, engine::Quat::identity()).getComponent<devices::DoorScript>();
        door2 = world.instantiate(door, {10, 0, -2}, engine::Quat::identity()).getComponent<devices::DoorScript>();
        door2->opened = true;  // one booth stands open already, the other is shut

        auto& booth = world.createObject("914");
        booth.transform().setPosition(kIntake);
        auto& volume = booth.addComponent<engine::BoxCollider>();
        volume.setIsTrigger(true);
        // Spans 1.5 to each side of the intake and heights 0 to 2; items must lie within this to
        // be found.
        volume.setSize({3, 2, 3});
        auto& source = booth.addComponent<engine::AudioSource>();
        machine = &booth.addComponent<refiner::ZEV914>();
        // The machine's links are all set before the first frame below, so it never runs half
        // wired.
        machine->aud = &source;
        machine->door1 = door1;
        machine->door2 = door2;
        auto& point = world.createObject("Output");
        point.transform().setPosition(kOutput);
        machine->toSpawn = &point;
        world.runFrames(2);
    }

    // Static, because it supplies the constructor's default argument, before there is a scene to
    // call it on.
    static std::vector<std::string> defaultNames() {
        return {"key1", "key2", "key3", "mastercard", "playingcard", "vest", "finevest", "veryfinevest", "gasmask",
                "heavygasmask", "zev148", "zev148ingot", "pill", "zev427", "zev500death", "radio", "veryfineradio",
                "hazmat", "heavyhazmat", "electronics", "veryfinesyringe", "zev513", "cup", "supergasmask"};
    }

    // A copy of the catalogue's item lying at a point.
    items::ItemScript& place(const std::string& name, Vec3 at = kIntake) {
        engine::GameObject& o = world.instantiate(catalogue->GetObject(name), at, engine::Quat::identity());
        return *o.getComponent<items::ItemScript>();
    }
    // Items put into the intake, in order, found by its volume.
    void intake(const std::vector<std::string>& names) {
        // Eight items to a row, 0.25 apart, with rows 0.3 apart: the tenth item, i = 9, lies at x
        // -0.75 and z 0.3. The row number is a whole division on purpose. Five rows, or 40 items,
        // stay inside the volume.
        for (std::size_t i = 0; i < names.size(); ++i)
            place(names[i], kIntake + Vec3{-1.0f + 0.25f * static_cast<float>(i % 8), -0.5f, 0.3f * static_cast<float>(i / 8)});
        world.runFrames(2);
    }
    void enterIntake() {
        player.object->transform().setPosition(kIntake);
        world.runFrames(2);
    }

    // The items lying at a point (not those on their way out), by name, in the world's order.
    std::vector<std::string> lyingAt(Vec3 at, float within = 2.0f) {
        std::vector<std::string> out;
        for (auto* item : world.findObjectsOfType<items::ItemScript>())
            if (!item->gameObject().destroyPending() && engine::distance(item->transform().position(), at) < within)
                out.push_back(item->prefab);
        // Sorted by name, with duplicates kept, so expected lists must be written in that order
        // too.
        std::sort(out.begin(), out.end());
        return out;
    }

    double started = 0;
    void turnKey() {
        // Read before the key is used, so time zero for runTo is the moment of the turn.
        started = world.time().time;
        machine->Use(true);
    }
    void runTo(double secondsAfterKey) { runUntil(started + secondsAfterKey); }
};

}  // namespace refinertest
