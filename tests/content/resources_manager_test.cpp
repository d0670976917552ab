/*
 * Checks a catalogue of object templates: lookup by name, icons by item name, and custom rooms
 * taking the place of built-in ones. Helpers build the templates, and two ports provided to the
 * world give the catalogue its view of item records and custom rooms. A test fills the catalogue's
 * Objects and the loader's list, calls the catalogue directly without running frames, and compares
 * templates by pointer, so that equal names can't hide a wrong choice.
 */
#include <gtest/gtest.h>

#include <array>

#include "testkit/content/content_fixtures.hpp"
#include "customrooms/api/custom_room_port.hpp"
#include "items/api/item_icon_port.hpp"
#include "content/lookup/resources_manager.hpp"
#include "mapgen/cellgrid/rooms.hpp"

using namespace content;

namespace {

// The map generator's own record, so that the names the catalogue reads and
// writes are checked against its description.
using mapgen::Rooms;

// A stand-in for the inventory's record.
struct TestItem : engine::Component {
    engine::SpritePtr spr;
    std::string img;
};

// An object without a TestItem gives nullopt, which keeps "not an item" apart from an item whose
// sprite and image name are empty.
struct TestItemPort : ItemIconPort {
    std::optional<ItemIconFields> read(const engine::GameObject& o) const override {
        if (auto* i = o.getComponent<TestItem>()) return ItemIconFields{i->spr, i->img};
        return std::nullopt;
    }
};
struct TestLoader : CustomRoomPort {
    // The outer optional separates no list at all from a list without rooms; both cases are
    // tested.
    std::optional<std::vector<engine::TemplatePtr>> list;
    std::optional<std::vector<engine::TemplatePtr>> rooms(engine::World&) const override { return list; }
};

// A room template whose record's room name is its tag, as the built-in rooms' is.
engine::TemplatePtr room(std::string name, std::string tag, std::array<int, 4> zone, int shape, int commonness,
                         bool spawnOnce, bool large = false) {
    // Captures by copy, because the template keeps this function after room() has returned and its
    // parameters are gone.
    return engine::makeTemplate(name, [=](engine::GameObject& root) {
        root.setTag(tag);
        auto& r = root.addComponent<Rooms>();
        r.roomName = tag;
        r.zone = zone;
        r.Shape = shape;
        r.Commonness = commonness;
        r.spawnOnce = spawnOnce;
        // One argument sets both flags, so a test can see that neither is carried over to a custom
        // room.
        r.Large = r.DisableOverlapCheck = large;
    });
}
// Has no Rooms record and no tag of its own, so whatever a test finds there later was put there by
// LoadRooms.
engine::TemplatePtr customRoom(std::string name) {
    return engine::makeTemplate(name, [](engine::GameObject&) {});
}
engine::TemplatePtr item(std::string name, engine::SpritePtr spr, std::string img) {
    // The template's name is not stored in the record; the sprite and image name are copied into
    // the function for the same reason as in room().
    return engine::makeTemplate(name, [spr, img](engine::GameObject& root) {
        auto& i = root.addComponent<TestItem>();
        i.spr = spr;
        i.img = img;
    });
}

class Catalogue : public ::testing::Test {
protected:
    // The world gets the same loader object that the test holds, so a list assigned later is seen
    // by the next LoadRooms call.
    Catalogue() {
        world.provide<ItemIconPort>(std::make_shared<TestItemPort>());
        world.provide<CustomRoomPort>(loader);
    }
    // Reads the template's prototype, not a spawned object; null means that the template has no
    // Rooms record.
    Rooms* roomOf(const engine::TemplatePtr& t) {
        return world.prototypeOf(t).getComponent<Rooms>();
    }

    std::shared_ptr<TestLoader> loader = std::make_shared<TestLoader>();
    engine::World world;
    // Both references point into world, which therefore has to be declared before them.
    ResourcesManager& catalogue = world.createObject("Templates").addComponent<ResourcesManager>();
    LoadFiles& files = world.createObject("ContentOwner").addComponent<LoadFiles>();
};

TEST_F(Catalogue, GetObjectIgnoresAsciiCaseOnly) {
    auto capitals = item("KEY1", nullptr, "");
    auto lower = item("key1", nullptr, "");
    auto dotted = item("Iİ", nullptr, "");
    // The null entry comes first, so each lookup has to get past it. KEY1 stands before key1, so
    // both spellings are expected to find KEY1: the first match in list order wins.
    catalogue.Objects = {nullptr, capitals, lower, dotted, item("room 2", nullptr, "")};
    // Folding covers ASCII letters only: "iİ" finds "Iİ" because just the first letter differs in
    // case, while "ii" does not, as İ is compared unchanged. Spaces count, and an empty name finds
    // nothing.
    const std::pair<const char*, engine::TemplatePtr> cases[] = {
        {"key1", capitals},      {"Key1", capitals}, {" key1", nullptr},
        {"key1 ", nullptr},      {"ii", nullptr},    {"iİ", dotted},
        {"ROOM 2", catalogue.Objects[4]}, {"", nullptr},
    };
    for (auto& [name, want] : cases) EXPECT_EQ(catalogue.GetObject(name), want) << name;
}

TEST_F(Catalogue, GetSpriteMatchesExactlyAndFollowsTheContentSet) {
    auto capsIcon = std::make_shared<engine::Sprite>();
    auto lowerIcon = std::make_shared<engine::Sprite>();
    // The second item's image name, INVkey, begins both texture names below, so its result shows
    // which one is taken.
    catalogue.Objects = {nullptr, item("KEY1", capsIcon, "INVkey1"), item("key1", lowerIcon, "INVkey"),
                         room("room3", "room3", {}, 0, 0, false)};
    files.SelectedMod.textures = {fixtures::texture("INVkey1.jpg"), fixtures::texture("INVkey2.jpg")};

    files.original = true;
    // Unlike GetObject, the match is exact: key1 gets its own icon though KEY1 stands earlier, and
    // Key1 gets none. With built-in content the icon is the item record's sprite itself, the same
    // pointer on each call.
    EXPECT_EQ(catalogue.GetSprite("key1"), lowerIcon);
    EXPECT_EQ(catalogue.GetSprite("key1"), lowerIcon);
    EXPECT_EQ(catalogue.GetSprite("KEY1"), capsIcon);
    EXPECT_FALSE(catalogue.GetSprite("Key1"));
    // A name from a save that is no item gives no icon.
    EXPECT_FALSE(catalogue.GetSprite("room3"));

    // Under a mod the item's image name picks a texture instead: INVkey fits both, and the first
    // in the list is expected.
    files.original = false;
    auto first = catalogue.GetSprite("key1");
    auto second = catalogue.GetSprite("key1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "INVkey1.jpg");
    // Each call makes a new sprite. Both are still held here, so their addresses can't coincide by
    // reuse.
    EXPECT_NE(first, second);
    EXPECT_EQ(catalogue.GetSprite("KEY1")->name, "INVkey1.jpg");
    files.SelectedMod.textures.clear();
    // With no textures there is no icon; the item's built-in sprite is not used in its place.
    EXPECT_FALSE(catalogue.GetSprite("key1"));
}

TEST_F(Catalogue, CustomRoomTakesTheBuiltInRoomsPlaceAndRecord) {
    // The tag, which is also the record's room name, differs from the object name, so the checks
    // can tell which of the two was used.
    auto room3 = room("room3", "room3tag", {1, 2, 0, 0}, 2, 40, true, /*large=*/true);
    auto key1 = item("key1", nullptr, "");
    auto other = room("room2", "room2", {3}, 1, 10, false);
    // room3 is listed twice, and both entries must be replaced.
    catalogue.Objects = {room3, key1, other, room3};
    auto custom = customRoom("room3");
    auto customKey = customRoom("key1");
    auto caseOnly = customRoom("ROOM2");
    auto orphan = customRoom("room9");
    // In turn: a room's name, an item's name, a room's name in other case, and a name the
    // catalogue lacks. Only the first may change anything.
    loader->list = std::vector<engine::TemplatePtr>{custom, customKey, caseOnly, orphan};

    catalogue.LoadRooms();

    EXPECT_EQ(catalogue.Objects, (std::vector<engine::TemplatePtr>{custom, key1, other, custom}));
    EXPECT_EQ(catalogue.GetObject("room3"), custom);
    // LoadRooms compares names exactly, so ROOM2 has not replaced room2, although GetObject would
    // treat the two as equal.
    EXPECT_EQ(catalogue.GetObject("room2"), other);
    Rooms* record = roomOf(custom);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->roomName, "room3") << "the entry's object name, not its record's room name";
    EXPECT_EQ(record->zone, (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_EQ(record->Shape, 2);
    EXPECT_EQ(record->Commonness, 40);
    EXPECT_TRUE(record->spawnOnce);
    // The built-in record has both flags set; they are left out of the copy.
    EXPECT_FALSE(record->Large);
    EXPECT_FALSE(record->DisableOverlapCheck);
    EXPECT_EQ(world.prototypeOf(custom).tag(), "room3tag");
    // The built-in room is neither destroyed nor changed; the item is no room and stays.
    EXPECT_EQ(roomOf(room3)->Commonness, 40);
    EXPECT_FALSE(roomOf(customKey));
    EXPECT_FALSE(roomOf(orphan));
    EXPECT_EQ(catalogue.Objects.size(), 4u);

    // A second call finds everything in place already.
    roomOf(custom)->Commonness = 7;
    // The 7 is a marker: copying the built-in record again would bring back 40.
    catalogue.LoadRooms();
    EXPECT_EQ(catalogue.Objects, (std::vector<engine::TemplatePtr>{custom, key1, other, custom}));
    EXPECT_EQ(roomOf(custom)->Commonness, 7);
}

TEST_F(Catalogue, CustomRoomsOfOneNameAndRoomsWithRecordsOfTheirOwn) {
    auto room3 = room("room3", "room3", {2}, 1, 5, false);
    auto room4 = room("room4", "room4", {1}, 3, 9, false);
    catalogue.Objects = {room3, room4};
    auto earlier = customRoom("room3");
    auto later = customRoom("room3");
    // Comes with its own record and tag, both unlike room4's, so any overwriting would show.
    auto withRecord = room("room4", "mine", {3}, 4, 1, true);
    loader->list = std::vector<engine::TemplatePtr>{earlier, later, withRecord};

    catalogue.LoadRooms();

    // Of two custom rooms with one name the later in the list ends up in the entry, and it must
    // still carry the built-in room3's values.
    EXPECT_EQ(catalogue.Objects, (std::vector<engine::TemplatePtr>{later, withRecord}));
    // The zone {2} fills only the first of four places; the rest are zero.
    EXPECT_EQ(roomOf(later)->zone, (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_EQ(roomOf(later)->Commonness, 5);
    EXPECT_EQ(roomOf(withRecord)->Commonness, 1);
    EXPECT_EQ(world.prototypeOf(withRecord).tag(), "mine");
}

TEST_F(Catalogue, NoLoaderOrNoCustomRoomsLeaveTheCatalogueAlone) {
    auto room3 = room("room3", "room3", {1}, 1, 1, false);
    catalogue.Objects = {room3};
    loader->list = std::nullopt;
    catalogue.LoadRooms();
    loader->list = std::vector<engine::TemplatePtr>{};
    catalogue.LoadRooms();
    // Goes last, since the two calls before it need the port in place.
    world.withdraw<CustomRoomPort>();
    catalogue.LoadRooms();
    EXPECT_EQ(catalogue.Objects, (std::vector<engine::TemplatePtr>{room3}));
}

}  // namespace
