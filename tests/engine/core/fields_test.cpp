/*
 * Reads, writes and copies component members by name through the table a class fills in
 * describeFields. Record holds one member per kind and is the usual subject; TaggedRecord adds to
 * it by inheritance, and Other clashes with it on one name. A write or copy has to fit as a whole:
 * a wrong name, kind or length refuses the entire call with an error text, and the target keeps
 * its old values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"

using namespace engine;

namespace {

// One member of every kind, and a value whose writes go through the class.
struct Record : Component {
    int count = 0;
    float speed = 0;
    bool open = false;
    std::string label;
    Vec3 spot;
    std::vector<int> ids;
    // A fixed array shares the int list kind with ids, but takes a list of exactly 3 entries.
    std::array<int, 3> slots{};
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<bool> flags;
    Handle<GameObject> target;
    TemplatePtr prefab;

    int health() const { return health_; }
    // Clamped to 0..100, so a write that went straight to health_ would show up as a value outside
    // that range.
    void setHealth(int h) { health_ = std::clamp(h, 0, 100); }

    void describeFields(FieldTable& f) const override {
        f.add("count", &Record::count).add("speed", &Record::speed).add("open", &Record::open);
        f.add("label", &Record::label).add("spot", &Record::spot).add("ids", &Record::ids);
        f.add("slots", &Record::slots).add("weights", &Record::weights).add("names", &Record::names);
        f.add("flags", &Record::flags);
        f.add("target", &Record::target).add("prefab", &Record::prefab);
        f.add("health", &Record::health, &Record::setHealth);
    }

private:
    int health_ = 50;
};

// A later class adds its own fields after its base's.
struct TaggedRecord : Record {
    std::string note;
    void describeFields(FieldTable& f) const override {
        // The base goes first so that its names keep their places and note ends up last; without
        // this call only note would be listed.
        Record::describeFields(f);
        f.add("note", &TaggedRecord::note);
    }
};

// Shares one name with Record, with another kind.
struct Other : Component {
    std::string count;
    void describeFields(FieldTable& f) const override { f.add("count", &Other::count); }
};

struct Fixture {
    // Members are built in the order declared: the world has to come before the references that
    // are made from it, and object before a.
    World world;
    GameObject& object = world.createObject("o");
    Record& a = object.addComponent<Record>();
    Record& b = world.createObject("p").addComponent<Record>();
};

TEST(Fields, EveryKindIsReadAndWrittenByName) {
    Fixture f;
    const TemplatePtr prefab = makeTemplate("Crate", [](GameObject&) {});
    struct Case {
        const char* name;
        FieldKind kind;
        FieldValue value;
    };
    const std::vector<Case> cases = {
        {"count", FieldKind::Int, 7},
        {"speed", FieldKind::Float, 2.5f},
        {"open", FieldKind::Bool, true},
        {"label", FieldKind::String, std::string("room2")},
        {"spot", FieldKind::Vector, Vec3{1, 2, 3}},
        {"ids", FieldKind::IntList, std::vector<int>{4, 5, 6, 7}},
        {"slots", FieldKind::IntList, std::vector<int>{1, 0, 3}},
        {"weights", FieldKind::FloatList, std::vector<float>{0.5f}},
        {"names", FieldKind::StringList, std::vector<std::string>{"a", "b"}},
        {"flags", FieldKind::BoolList, std::vector<bool>{true, false, true}},
        {"target", FieldKind::Object, Handle<GameObject>(&f.object)},
        {"prefab", FieldKind::Template, prefab},
        {"health", FieldKind::Int, 80},
    };
    // For each case the table reports the kind, a write of that kind succeeds, and the value read
    // back equals the one written. The slots case passes 1, 0, 3 as a vector although the member
    // is an array.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Field* field = fieldsOf(f.a).find(c.name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->kind, c.kind);
        std::string error;
        ASSERT_TRUE(writeField(f.a, c.name, c.value, &error)) << error;
        EXPECT_EQ(readField(f.a, c.name), c.value);
    }
    // The members themselves changed, not a copy beside them.
    EXPECT_EQ(f.a.count, 7);
    EXPECT_EQ(f.a.slots, (std::array<int, 3>{1, 0, 3}));
    EXPECT_EQ(f.a.target.get(), &f.object);
    EXPECT_EQ(f.a.health(), 80);
}

TEST(Fields, ListedInTheOrderDescribedWithTheBaseClassFirst) {
    World world;
    auto& r = world.createObject("o").addComponent<TaggedRecord>();
    std::vector<std::string> names;
    for (const Field& field : fieldsOf(r).fields()) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<std::string>{"count", "speed", "open", "label", "spot", "ids", "slots", "weights",
                                               "names", "flags", "target", "prefab", "health", "note"}));
    FieldValues values = readFields(r);
    ASSERT_EQ(values.size(), names.size());
    EXPECT_EQ(values.back().name, "note");
}

TEST(Fields, WritesGoThroughTheSetter) {
    Fixture f;
    // The write reports success though the setter changes the value: 150 goes in, 100 is stored
    // and read back.
    ASSERT_TRUE(writeField(f.a, "health", 150));
    EXPECT_EQ(f.a.health(), 100);
    EXPECT_EQ(readField(f.a, "health"), FieldValue(100));
}

TEST(Fields, RefusesWhatTheFieldCannotHoldAndWritesNothing) {
    Fixture f;
    // A starting value other than the default, so that both a stray write (9) and a reset to 0
    // would be noticed.
    f.a.count = 3;
    struct Case {
        const char* why;
        FieldValues values;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"unknown name", {{"Count", 1}}, "has no field named 'Count'"},
        {"wrong kind", {{"count", std::string("4")}}, "count takes int, not string"},
        {"float for an int", {{"count", 4.0f}}, "count takes int, not float"},
        {"whole numbers for flags", {{"flags", std::vector<int>{1, 0}}}, "flags takes bool list, not int list"},
        {"short fixed list", {{"slots", std::vector<int>{1, 2}}}, "slots takes 3 entries, not 2"},
        {"long fixed list", {{"slots", std::vector<int>{1, 2, 3, 4}}}, "slots takes 3 entries, not 4"},
        {"one bad value among good ones", {{"count", 9}, {"label", std::string("x")}, {"open", 1}}, "open takes bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        // The last case is the telling one: count and label are fine on their own and come before
        // the bad open value, yet count must stay 3 and label empty. A failed call may leave no
        // part of itself behind.
        EXPECT_FALSE(writeFields(f.a, c.values, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(f.a.count, 3);
        EXPECT_EQ(f.a.label, "");
        EXPECT_EQ(f.a.slots, (std::array<int, 3>{}));
    }
    EXPECT_EQ(readField(f.a, "nothing"), std::nullopt);
}

TEST(Fields, CopiesEveryFieldOrTheNamedOnes) {
    Fixture f;
    f.a.count = 4;
    f.a.label = "lockroom";
    f.a.slots = {1, 2, 3};
    f.a.target = &f.object;
    f.a.setHealth(10);
    ASSERT_TRUE(copyFields(f.a, f.b));
    EXPECT_EQ(f.b.count, 4);
    EXPECT_EQ(f.b.label, "lockroom");
    EXPECT_EQ(f.b.slots, f.a.slots);
    EXPECT_EQ(f.b.target.get(), &f.object);
    EXPECT_EQ(f.b.health(), 10);

    Record& c = f.world.createObject("q").addComponent<Record>();
    // The list limits the copy: count is 4 in the source and stays 0 in c, and the target handle
    // stays unset.
    constexpr std::array<std::string_view, 2> some{"label", "health"};
    ASSERT_TRUE(copyFields(f.a, c, some));
    EXPECT_EQ(c.label, "lockroom");
    EXPECT_EQ(c.health(), 10);
    EXPECT_EQ(c.count, 0);
    EXPECT_FALSE(c.target);
}

TEST(Fields, ACopyTheTargetCannotTakeWritesNothing) {
    Fixture f;
    f.a.count = 4;
    f.a.label = "x";
    std::string error;
    // The good name stands before the unknown one, so a copy that wrote as it went would leave
    // label behind as x.
    constexpr std::array<std::string_view, 2> withUnknown{"label", "colour"};
    EXPECT_FALSE(copyFields(f.a, f.b, withUnknown, &error));
    EXPECT_NE(error.find("'colour'"), std::string::npos) << error;
    EXPECT_EQ(f.b.label, "");

    // Another class: its fields are found by name, so a name it lacks or holds as another kind is refused.
    Other& other = f.world.createObject("r").addComponent<Other>();
    // Record to Other cannot work: count is an int against a string, and Other lacks names such as
    // speed. The way back offers only count, a string that Record's int cannot take.
    EXPECT_FALSE(copyFields(f.a, other, &error));
    EXPECT_EQ(other.count, "");
    EXPECT_FALSE(copyFields(other, f.b, &error));
    EXPECT_NE(error.find("count takes int, not string"), std::string::npos) << error;
    EXPECT_EQ(f.b.count, 0);
}

TEST(Fields, AClassWithoutADescriptionHasNoFields) {
    World world;
    auto& plain = world.createObject("o").addComponent<Component>();
    // Component itself describes nothing, so even its enabled state cannot be reached by name.
    EXPECT_TRUE(fieldsOf(plain).fields().empty());
    EXPECT_FALSE(writeField(plain, "enabled", true));
}

}  // namespace
