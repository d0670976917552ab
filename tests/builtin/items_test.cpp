// The built-in items: every name the inventory acts on has a template with
// its record, model, icon and body; the drinks; the apparitions; and the
// items and keycard doors the rooms hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "builtin/items/drink_description.hpp"
#include "builtin/items/item_description.hpp"
#include "builtin/builtin_set.hpp"
#include "builtin/items/item_template.hpp"
#include "customrooms/level_object.hpp"
#include "devices/door_script.hpp"
#include "devices/testhand.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers.hpp"
#include "items/apparitions/zev178.hpp"
#include "items/apparitions/zev5131.hpp"
#include "items/cup.hpp"
#include "items/item_script.hpp"
#include "items/start_items.hpp"
#include "testkit/builtin/builtin_fixture.hpp"

namespace builtin {
namespace {

// Finds a template by its exact name, or returns null when the set holds none. Apparitions such as
// 513-1 are looked up here too, as they share the items list.
engine::TemplatePtr named(const BuiltinSet& set, std::string_view name) {
    for (const auto& t : set.items())
        if (t->name == name) return t;
    return nullptr;
}

// The parts are read from each template's prototype, so nothing has to be placed in the world. A
// missing template, record or model ends the test at once, because the lines after it dereference
// them.
TEST(BuiltinItems, EveryNameTheInventoryActsOnHasAnItemTemplateWithABodyAModelAndAnIcon) {
    const BuiltinSet& set = testing::withAssets();
    engine::World world;
    // The names are written out here and not read from the set, so one dropped from the
    // descriptions makes the test fail.
    std::vector<std::string> names = {"screen", "veryfinevest", "killbat", "1123", "1162", "clipboard", "cup",
                                      "zev148ingot", "navU", "syringe", "finesyringe", "veryfinesyringe", "badge1",
                                      "leaflet", "zev1025", "zev860", "veryfinefirstaid", "firstaid", "finefirstaid",
                                      "firstaid2", "vest", "finevest", "cigarette", "420", "420s", "420sj", "zev500",
                                      "zev714", "zev427", "zev513", "pill", "zev500death", "playingcard"};
    for (int n = 1; n <= 6; ++n) names.push_back("key" + std::to_string(n));
    for (const char* doc : {"docORI", "doc173", "doc500", "doc1499", "docL1", "doc_arce"}) names.push_back(doc);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::TemplatePtr templ = named(set, name);
        ASSERT_TRUE(templ);
        engine::GameObject& proto = world.prototypeOf(templ);
        auto* item = proto.getComponent<items::ItemScript>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->prefab, name);
        EXPECT_TRUE(proto.getComponent<engine::Rigidbody>() && proto.getComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_TRUE(proto.getComponent<engine::BoxCollider>());
        EXPECT_TRUE(proto.getComponent<customrooms::LevelObject>());
        auto* model = proto.getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(model);
        {
            engine::Bounds b;
            EXPECT_TRUE(model->localBounds(b));
            // The product of the two ground sides is 0 if either side is, so a model with no
            // extent in x or z fails, while one with no height still passes.
            EXPECT_GT(b.size().x * b.size().z, 0.0f);
        }
        // These two names are let off the icon check; the others need a sprite with a texture and
        // an image name.
        if (name != "screen" && name != "1162") {
            ASSERT_TRUE(item->spr) << "no built-in icon";
            EXPECT_TRUE(item->spr->texture);
            EXPECT_FALSE(item->img.empty());
        }
    }
    // The cup needs more than the common parts: a drink that has at least one name, and its
    // cylinder.
    engine::GameObject& cup = world.prototypeOf(named(set, "cup"));
    auto* liquid = cup.getComponent<items::Cup>();
    ASSERT_TRUE(liquid);
    ASSERT_TRUE(liquid->cup);
    EXPECT_FALSE(liquid->cup->names.empty());
    EXPECT_TRUE(liquid->cylinder);
    EXPECT_TRUE(world.prototypeOf(named(set, "1162")).getComponent<engine::AudioSource>());
}

// The s field tells the kind of worn item and ItemInt its number within that kind. Sets are
// compared, so the order of the templates does not matter, while a gap or a stray number fails.
TEST(BuiltinItems, TheWornItemsCarryTheirKindsAndNumbers) {
    const BuiltinSet& set = testing::templatesOnly();
    engine::World world;
    std::set<int> head, radio;
    for (const auto& t : set.items()) {
        auto* item = world.prototypeOf(t).getComponent<items::ItemScript>();
        // The list holds the apparitions too, so a template without an ItemScript is passed over.
        if (!item) continue;
        if (item->s == 1) head.insert(item->ItemInt);
        if (item->s == 2) radio.insert(item->ItemInt);
    }
    EXPECT_EQ(head, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(radio, (std::set<int>{1, 2}));
}

TEST(BuiltinItems, TheApparitionsAreSeenByTheirBodiesAndTheGlassesOnesWaitSwitchedOff) {
    const BuiltinSet& set = testing::templatesOnly();
    engine::World world;
    engine::GameObject& bell = world.instantiate(named(set, "513-1"), {0, 0, 0}, engine::Quat::identity());
    auto* apparition = bell.getComponent<items::ZEV5131>();
    ASSERT_TRUE(apparition);
    EXPECT_TRUE(bell.getComponentInChildren<engine::SkinnedMeshRenderer>());
    // The copy was asked for at the origin yet stands at kOutOfTheFacility, so an apparition does
    // not keep the position passed to instantiate.
    EXPECT_EQ(bell.transform().position(), items::ZEV5131::kOutOfTheFacility);
    engine::GameObject& entity = world.instantiate(named(set, "178"), {0, 0, 0}, engine::Quat::identity());
    // The copy is inactive as soon as it is made, and its components can still be read in that
    // state.
    EXPECT_FALSE(entity.activeSelf());
    auto* glasses = entity.getComponent<items::ZEV178>();
    ASSERT_TRUE(glasses && glasses->attack && glasses->idle);
    // The attack clip holds a single event, whose method is Attack. The clip must also be found on
    // the Animation under its own name, or it could not be played by that name.
    ASSERT_EQ(glasses->attack->events.size(), 1u);
    EXPECT_EQ(glasses->attack->events[0].method, "Attack");
    EXPECT_TRUE(entity.getComponent<engine::Animation>()->getClip(glasses->attack->name));
}

// Places one room at a time and gathers door levels and keycards over all of them; the two sets
// are compared after the last room, since no single room has to hold the full range.
TEST(BuiltinItems, RoomsHoldTheirItemsAsStartItemsAndTheirKeycardDoorsAcrossTheirPassages) {
    const BuiltinSet& set = testing::templatesOnly();
    engine::World world;
    std::set<int> levels;
    std::set<std::string> keycards;
    for (const auto& room : set.rooms()) {
        engine::GameObject& copy = world.instantiate(room, {0, 0, 0}, engine::Quat::identity());
        for (auto* door : copy.getComponentsInChildren<devices::DoorScript>(true)) {
            // The rooms' own doors take no card; the forest's doors take the forest key.
            if (door->key == 0 || door->zev860door) continue;
            levels.insert(door->key);
            EXPECT_FALSE(door->DoorGeneration);
            // Passing true takes in buttons on inactive objects. A button must ask for a card and
            // work the very door it hangs on.
            for (auto* button : door->gameObject().getComponentsInChildren<devices::testhand>(true)) {
                EXPECT_TRUE(button->key);
                EXPECT_EQ(button->door.get(), door);
            }
        }
        for (auto* item : copy.getComponentsInChildren<items::ItemScript>(true)) {
            // It is the direct parent that must carry StartItems, not some object further up.
            EXPECT_TRUE(item->transform().parent()->gameObject().getComponent<items::StartItems>()) << item->prefab;
            EXPECT_EQ(item->gameObject().name(), item->prefab) << "a placed item is named like its template";
            if (item->prefab.starts_with("key")) keycards.insert(item->prefab);
        }
        // The room is removed before the next one is placed at the same origin, and the frame lets
        // the removal take effect.
        world.destroy(copy);
        world.runFrames(1);
    }
    // The sets must match exactly: the keycard doors use levels 1 to 4 and no others, while cards
    // key1 to key6 must each lie in some room.
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(keycards, (std::set<std::string>{"key1", "key2", "key3", "key4", "key5", "key6"}));
}

TEST(BuiltinItems, MalformedItemsDrinksAndPlacementsAreRefusedWithTheirReason) {
    struct Case {
        int kind;  // 0 items, 1 drinks, 2 rooms
        const char* json;
        const char* reason;
    };
    // The key cases tell three failures apart: 7 is a whole number beyond the range,
    // 9223372036854775813 is 2^63 + 5 and does not fit a signed 64-bit integer, and 1.5 is not
    // whole. Cut to 32 bits the large one would read as 5, so it has to be refused before any
    // narrowing.
    const Case cases[] = {
        {0, R"([])", "not a JSON object"},
        {0, R"({"items": [{"text": "x"}]})", "no name"},
        {0, R"({"items": [{"name": "a"}, {"name": "a"}]})", "described twice"},
        {0, R"({"items": [{"name": "a", "kind": 3}]})", "kind"},
        {0, R"({"items": [{"name": "a", "shape": "cone"}]})", "unknown shape"},
        {0, R"({"items": [{"name": "a", "size": [0, 1, 1]}]})", "positive"},
        {0, R"({"items": [{"name": "cup"}]})", "drink"},
        {0, R"({"apparitions": [{"name": "a", "kind": "ghost"}]})", "kind"},
        {0, R"({"apparitions": [{"name": "a", "kind": "glasses"}]})", "idle and attack"},
        {1, R"({"drinks": [{"names": []}]})", "no name"},
        {1, R"({"drinks": [{"names": [""]}]})", "short text"},
        {1, R"({"drinks": [{"names": ["tea"], "damage": 500}]})", "damage"},
        {1, R"({"drinks": [{"names": ["tea"], "color": "blue"}]})", "color"},
        {0, R"({"placements": [{"items": []}]})", "names no room"},
        {0, R"({"placements": [{"room": "r", "items": [{"at": [0, 0, 0]}]}]})", "names no item"},
        {0, R"({"placements": [{"room": "r", "items": [{"item": "ghost"}]}]})", "not described"},
        {0, R"({"placements": [{"room": "r", "doors": [{"at": [0, 0, 0], "key": 7}]}]})", "key is out of range"},
        {0, R"({"placements": [{"room": "r", "doors": [{"at": [0, 0, 0], "key": 9223372036854775813}]}]})",
         "key is too large"},
        {0, R"({"placements": [{"room": "r", "doors": [{"at": [0, 0, 0], "key": 1.5}]}]})",
         "key is not a whole number"},
        {0, R"({"placements": [{"room": "r", "doors": [{"at": [0, 0, 30]}]}]})", "at is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // Kind 0 goes to the item parser, which reads apparitions and placements as well as items.
        bool parsed = c.kind == 0 ? parseItemFile(c.json, &error).has_value() : parseDrinkFile(c.json, &error).has_value();
        EXPECT_FALSE(parsed);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    auto drinks = parseDrinkFile(R"({"drinks": [{"names": ["Tea", "chai"], "color": "#80402080", "damage": -1.5,
        "explosion": true, "deathMessage": "boom"}]})", &error);
    ASSERT_TRUE(drinks) << error;
    const items::ZEV294CupsType& tea = drinks->front();
    // The hex pairs are red, green, blue and alpha in that order: 80 is 128, 40 is 64, 20 is 32,
    // and each is divided by 255.
    EXPECT_EQ(tea.liquidColor, (engine::Color{128 / 255.0f, 64 / 255.0f, 32 / 255.0f, 128 / 255.0f}));
    EXPECT_EQ(tea.damage, -1.5f);
    EXPECT_TRUE(tea.explosion);
    // Any of a drink's names will do and case is ignored, so CHAI finds the second name, while
    // cha, a mere beginning of it, finds nothing. The result points into the list, so the list
    // must outlive it.
    EXPECT_EQ(drinkNamed(*drinks, "CHAI"), &tea);
    EXPECT_EQ(drinkNamed(*drinks, "cha"), nullptr);
}

// The items kind against the kinds before it: drinks and clips it names, the
// door its keycard doors copy and the rooms its placements fit out.
TEST(BuiltinItems, ItemsNamingWhatTheEarlierKindsDoNotDescribeStopTheLoad) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time from wiping each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("facility-items-" + std::to_string(::getpid()));
    // Builds one empty template of the given name, which is enough for a kind that the items kind
    // looks up by name.
    const auto making = [](std::string name) {
        return [name](const DescriptionSource&, std::vector<engine::TemplatePtr>& built, std::string*) {
            built.push_back(engine::makeTemplate(name, [](engine::GameObject&) {}));
            return true;
        };
    };
    // Starts from an empty folder each time, so no file of an earlier case is left. Each ofstream
    // is a temporary that closes at the end of its statement, so the files are complete before
    // load reads them.
    const auto load = [&](const char* items, bool withDoor, BuiltinSet& set, std::string& error) {
        fs::remove_all(folder);
        fs::create_directories(folder / "assets");
        std::ofstream(folder / "assets" / "drinks.json") << R"({"drinks": [{"names": ["Tea"]}]})";
        std::ofstream(folder / "assets" / "items.json") << items;
        DescriptionBuilders kinds;
        // Items are added last because they look up the rooms, doors and drinks built before them.
        // No kind for animations is added, and the clip case relies on that.
        kinds.add("rooms", making("room2storage"));
        if (withDoor) kinds.add("doors", making("DoorPrefab"));
        kinds.add("drinks", buildDrinks);
        kinds.add("items", buildItems);
        return set.load(kinds, folder, false, &error);
    };
    struct Case {
        const char* json;
        bool withDoor;
        const char* error;
    };
    const Case cases[] = {
        {R"({"items": [{"name": "cup", "drink": "Coffee"}]})", true,
         "items.json: item cup is made with drink 'Coffee', which drinks.json does not describe"},
        {R"({"apparitions": [{"name": "ZEV178", "kind": "glasses", "idle": "178Idle", "attack": "178Attack"}]})", true,
         "items.json: apparition ZEV178 names clip '178Idle', which animations.json does not describe"},
        {R"({"placements": [{"room": "room2storage", "doors": [{"at": [0, 0, -6.5], "key": 1}]}]})", false,
         "items.json: the keycard doors of room room2storage are copies of DoorPrefab, which no door file describes"},
        {R"({"placements": [{"room": "room2nowhere", "items": []}]})", true,
         "items.json: a placement fits room room2nowhere, which no room file describes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        BuiltinSet set;
        std::string error;
        EXPECT_FALSE(load(c.json, c.withDoor, set, error));
        // The whole message is compared here, so it must name the file, the entry at fault and the
        // place where the description was looked for.
        EXPECT_EQ(error, c.error);
    }
    BuiltinSet set;
    std::string error;
    // The cup asks for tea while drinks.json describes Tea, so this load also shows that a drink
    // is matched without regard to case.
    ASSERT_TRUE(load(R"({"items": [{"name": "cup", "drink": "tea"}],
        "placements": [{"room": "room2storage", "items": [{"item": "cup", "at": [1, 0, 1]}]}]})", true, set, error))
        << error;
    // Fitting out a room must not add a second one, so the list still has a single entry after the
    // placement.
    ASSERT_EQ(set.rooms().size(), 1u);
    EXPECT_EQ(set.rooms()[0]->name, "room2storage") << "the fitted room keeps its name and its place";
    EXPECT_EQ(set.items().size(), 1u);
    EXPECT_EQ(set.drinks().size(), 1u);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace builtin
