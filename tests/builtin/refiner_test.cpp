// The refining machine as the built-in content makes it: its room holds the
// booths, their doors, the controls and the volumes, wired together; every
// item the recipes can make is a built-in item; and a malformed description of
// the machine is refused with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "builtin/refiner/refiner_description.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "items/item_script.hpp"
#include "refiner/recipes.hpp"
#include "refiner/zev914.hpp"
#include "refiner/zev914_controls.hpp"
#include "refiner/zev914_ray.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace builtin {
namespace {

// Every name the recipes test for, and a document that is none of the six they draw.
const char* const kInputs[] = {
    "18vbat",  "420",         "420s",     "420sj",         "bat",           "cigarette",   "doc079",      "doc106",
    "doc173",  "doc682",      "doc860",   "doc895",        "docL1",         "electronics", "finefirstaid", "finenvgoggles",
    "finesyringe", "finevest", "firstaid", "firstaid2",    "gasmask",       "hand",        "hand2",       "hazmat",
    "hazmat2", "heavygasmask", "heavyhazmat", "key1",      "key2",          "key3",        "key4",        "key5",
    "key6",    "killbat",     "mastercard", "nvgoggles",   "origami",       "pill",        "playingcard", "radio",
    "zev1499", "zev148",      "zev148ingot", "zev427",     "zev500",        "zev500death", "zev513",      "super1499",
    "supergasmask", "supernv", "syringe",  "vest",         "veryfinefirstaid", "veryfineradio", "veryfinesyringe", "veryfinevest"};

// What the recipes can make of any input, with any draw, wearable, zev427 and difficulty.
std::set<std::string> everyOutput() {
    // Being a set, this keeps one copy of each name, so a result reached through many combinations
    // is looked up only once by the test below.
    std::set<std::string> out;
    const std::string_view wearables[] = {"", "gasmask", "supergasmask", "vest", "hazmat", "hazmat2"};
    // The sweep is exhaustive: each setting meets each input with each wearable, with and without
    // zev427, and with nineteen draws. An input missing from kInputs leaves its results unchecked,
    // so a new recipe needs its name there.
    for (int setting = 0; setting < refiner::kSettings; ++setting)
        for (const char* input : kInputs)
            for (std::string_view wearable : wearables)
                for (bool zev427 : {false, true})
                    for (int drawn = 1; drawn <= 19; ++drawn) {
                        const refiner::IntakeContext context{wearable, zev427, {true, true, true}};
                        // The draw function caps the fixed number at the range asked for. With
                        // drawn at 7, a recipe asking for 1 to 5 gets 5 and one asking for 1 to 10
                        // gets 7, so ranges up to 19 are covered in full. A recipe that draws
                        // twice gets the same capped number each time.
                        const refiner::Refinement r =
                            refiner::refine(setting, input, context, [drawn](int n) { return std::min(drawn, n); });
                        // A refinement may make several names or none; an empty list simply adds
                        // nothing.
                        out.insert(r.made.begin(), r.made.end());
                    }
    return out;
}

TEST(BuiltinRefiner, EveryItemTheRecipesCanMakeIsABuiltinItem) {
    const BuiltinSet& set = testing::templatesOnly();
    engine::World world;
    const std::set<std::string> outputs = everyOutput();
    // The loop below passes without checking anything if the sweep yields nothing, so a few
    // expected names are demanded first.
    EXPECT_TRUE(outputs.contains("key6") && outputs.contains("doc860") && outputs.contains("heavyhazmat"));
    for (const std::string& name : outputs) {
        const auto& all = set.items();
        auto found = std::find_if(all.begin(), all.end(), [&](const engine::TemplatePtr& t) { return t->name == name; });
        // This has to be an ASSERT, because the next line dereferences the iterator, which must
        // not be the end of the list.
        ASSERT_NE(found, all.end()) << name << " is made by the refining machine but is no built-in item";
        EXPECT_TRUE(world.prototypeOf(*found).getComponent<items::ItemScript>()) << name;
    }
}

TEST(BuiltinRefiner, TheMachinesRoomHoldsItsBoothsControlsAndVolumesWired) {
    engine::World world;
    engine::GameObject* room = nullptr;
    for (const auto& t : testing::templatesOnly().rooms())
        if (t->name == "914") room = &world.instantiate(t, {0, 0, 0}, engine::Quat::identity());
    ASSERT_TRUE(room);
    // One frame runs before the wiring is read, so the checks see the machine in a running world
    // rather than just placed.
    world.runFrames(1);
    auto* machine = room->getComponentInChildren<refiner::ZEV914>();
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->g, 2);
    ASSERT_TRUE(machine->aud && machine->door1 && machine->door2 && machine->toSpawn);
    // Both pointers could be set and still name one door, which the check for null would not
    // notice.
    EXPECT_NE(machine->door1.get(), machine->door2.get());
    EXPECT_TRUE(machine->door1->opened && machine->door2->opened) << "the booths stand open while the machine is idle";
    auto* volume = machine->gameObject().getComponent<engine::BoxCollider>();
    ASSERT_TRUE(volume && volume->isTrigger());
    // Passing true takes in inactive buttons as well. Without it, buttons that are switched off
    // would drop out of the search and the loop would have nothing to check.
    for (auto* door : {machine->door1.get(), machine->door2.get()})
        for (auto* button : door->gameObject().getComponentsInChildren<devices::testhand>(true))
            EXPECT_FALSE(button->gameObject().activeInHierarchy()) << "only the machine works its booths";
    // The output point lies in the other booth, away from the intake.
    EXPECT_GT(engine::distance(machine->toSpawn->transform().position(), machine->transform().position()), 5.0f);

    auto* ray = room->getComponentInChildren<refiner::ZEV914Ray>();
    // The volume, the machine and the two controls must belong together: the same machine found
    // above is expected here and again from the knob and the key.
    ASSERT_TRUE(ray && ray->zev.get() == machine && ray->knob && ray->key);
    EXPECT_TRUE(ray->gameObject().getComponent<engine::BoxCollider>()->isTrigger());
    // Knob and key follow the same rule: a solid box on a child directly below the control. The
    // parent check fails if the box sits on the control itself or deeper down, so one step up from
    // the box leads to the control.
    for (engine::GameObject* control : {&ray->knob->gameObject(), &ray->key->gameObject()}) {
        auto* part = control->getComponentInChildren<engine::BoxCollider>();
        ASSERT_TRUE(part) << control->name();
        EXPECT_FALSE(part->isTrigger());
        EXPECT_EQ(part->transform().parent(), &control->transform());
    }
    EXPECT_EQ(ray->knob->gameObject().name(), "914knob");
    EXPECT_EQ(ray->key->gameObject().name(), "914key");
    EXPECT_EQ(ray->knob->zev.get(), machine);
    EXPECT_EQ(ray->key->zev.get(), machine);
}

TEST(BuiltinRefiner, AMalformedDescriptionIsRefusedWithItsReason) {
    // These fragments are valid and shared, so a case is made by leaving one out or spoiling one
    // value, and the refusal can be traced to that change.
    const std::string booths = R"("intake": {"at": [-4, 0, 6], "size": [4, 4, 4]}, "output": {"at": [4, 0, 6], "size": [4, 4, 4]})";
    const std::string controls = R"("controls": {"at": [0, 1, 4], "size": [4, 3, 4]})";
    struct Case {
        std::string json;
        const char* reason;
    };
    // The reason is only a part of the expected message. The knob case, for example, moves the
    // knob to z 40 and asks no more than that the message mention the knob.
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {"{" + booths + ", " + controls + "}", "it fits no room"},
        {R"({"room": "914", )" + controls + "}", "the intake booth is missing"},
        {R"({"room": "914", "intake": {"at": [0, 0, 0], "size": [3, 4, 4]}, "output": {"at": [4, 0, 6]}, )" + controls + "}",
         "at least as wide and as high as its door"},
        {R"({"room": "914", )" + booths + "}", "the volume the controls are worked from is missing"},
        {R"({"room": "914", )" + booths + R"(, "controls": {"at": [0, 1, 4], "size": [4, 0, 4]}})", "the size must be positive"},
        {R"({"room": "914", )" + booths + R"(, "knob": [0, 1, 40], )" + controls + "}", "knob"},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps the reason of an earlier refusal from satisfying a
        // later check.
        std::string error;
        EXPECT_FALSE(parseRefinerFile(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The same fragments, complete and unspoiled, must be accepted. Without this, a parser that
    // refused everything for a fault in the shared text could still look right in some of the
    // cases above.
    EXPECT_TRUE(parseRefinerFile(R"({"room": "914", )" + booths + ", " + controls + "}", &error)) << error;
}

}  // namespace
}  // namespace builtin
