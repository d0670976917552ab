// What the level reader checks beyond the stream's own form: lists whose size fits their items and
// whose record entries are all there (but for level objects and slots, where a null is none),
// shared objects copied to each holder, and the decoded record bounded however often one object
// is referenced.
#include <gtest/gtest.h>

#include "engine/serial/stream_limits.hpp"
#include "level_stream.hpp"
#include "save/records/level_codec.hpp"
#include "testkit/serial/expect_format_error.hpp"

namespace save {
namespace {

namespace limits = engine::serial::limits;
using testing::classOf;
using testing::Emit;
using testing::levelStream;
using testing::StreamBuilder;

// The id is captured by value, since the emitter runs after this function has returned.
Emit reference(std::int32_t id) {
    return [=](StreamBuilder& b) { b.reference(id); };
}

struct Case {
    std::string name;
    std::string stream;
    std::string error;
};

// Ids 1 and 2 belong to the root and the library, so each case numbers its own objects from 3. A
// list is written as its items array, its size and its version, in that order:
// reference(4).i32(5).i32(0) is a list of size 5 whose items are in array 4, which in the first
// case has 2 places.
std::vector<Case> refusedCases() {
    // As long as one string may be, so it is the sum over its copies that is too much: 20 copies
    // make 20 MiB.
    const std::string longText(limits::kMaxStringBytes, 'x');
    constexpr std::int32_t copies = 20;   // times a 1 MiB string is referenced: over 16 MiB of text
    // 1100 slots times 1000 entries is 1,100,000 entries once each slot has its own copy, while
    // the stream holds that record once.
    constexpr std::int32_t slots = 1100;  // references to one slot whose clipboard holds 1000 entries
    // Each stream is finished as a string while this list is built, so the emitters may hold the
    // locals by reference.
    return {
        {"list counting more entries than its items hold",
         levelStream(
             {{"achievements", reference(3)}},
             [](StreamBuilder& b) { b.stringList(3).reference(4).i32(5).i32(0).stringArray(4, 2).nulls256(2); }),
         "counts 5 entries in 2 places"},
        {"list of negative size",
         levelStream({{"achievements", reference(3)}},
                     [](StreamBuilder& b) { b.stringList(3).reference(4).i32(-1).i32(0).stringArray(4, 0); }),
         "counts -1 entries"},
        {"list without items",
         levelStream({{"achievements", reference(3)}}, [](StreamBuilder& b) { b.stringList(3).null().i32(0).i32(0); }),
         "list 'achievements' has no items array"},
        {"null entry in a list of records",
         levelStream({{"ntf", reference(3)}},
                     [](StreamBuilder& b) {
                         // Size 1 makes the null place a counted entry, not spare room behind the
                         // list's end.
                         b.recordList(3, classOf<NTF_save>()).reference(4).i32(1).i32(1);
                         b.recordArray(4, 1, classOf<NTF_save>()).null();
                     }),
         "list 'ntf' holds a null entry"},
        {"one string copied over the text limit",
         levelStream({{"achievements", reference(3)}},
                     [&](StreamBuilder& b) {
                         b.stringList(3).reference(4).i32(copies).i32(0).stringArray(4, copies);
                         b.stringObject(5, longText);
                         // Starts at 1 because the string itself fills the first place; the 19
                         // references fill the rest.
                         for (int i = 1; i < copies; ++i) b.reference(5);
                     }),
         "strings are over the size limit"},
        {"one record copied over the element limit",
         levelStream({{"items", reference(3)}},
                     [&](StreamBuilder& b) {
                         b.recordList(3, classOf<SaveableCellData>()).reference(4).i32(slots).i32(0);
                         b.recordArray(4, slots, classOf<SaveableCellData>());
                         // These places all point forward to record 5, which is written after the
                         // array.
                         for (int i = 0; i < slots; ++i) b.reference(5);
                         b.record(5, classOf<SaveableCellData>(), {{"clipboardItems", reference(6)}});
                         b.stringArray(6, 1000).nulls(1000);
                     }),
         "more list and array entries than allowed"},
    };
}

TEST(LevelReader, RefusesListsAndCopiesTheRecordCannotHold) {
    for (const Case& c : refusedCases()) {
        SCOPED_TRACE(c.name);
        engine::serial::testing::expectFormatError([&] { readLevel(c.stream); }, c.error);
    }
}

TEST(LevelReader, ANullLevelObjectIsNoneAndANullSlotAnEmptyOne) {
    const Emit slot = [](StreamBuilder& b) { b.i32(3); };
    const LevelSaveable level = readLevel(
        levelStream({{"items", reference(3)}, {"ots_list", reference(7)}}, [&](StreamBuilder& b) {
            // Three of the four places count: null, slot 5, null. The nulls are dropped rather
            // than turned into entries, which leaves one slot, with id 3. The fourth place is
            // spare capacity past the size.
            b.recordList(3, classOf<SaveableCellData>()).reference(4).i32(3).i32(3);
            b.recordArray(4, 4, classOf<SaveableCellData>()).null().reference(5).null().null();
            b.record(5, classOf<SaveableCellData>(), {{"id", slot}});
            b.recordList(7, classOf<SaveableLevelObject>()).reference(8).i32(2).i32(2);
            b.recordArray(8, 2, classOf<SaveableLevelObject>()).reference(9).null();
            b.record(9, classOf<SaveableLevelObject>(), {{"id", reference(10)}});
            b.stringObject(10, "Door");
        }));
    ASSERT_TRUE(level.items && level.items->size() == 1);
    EXPECT_EQ(level.items->front().id, 3);
    ASSERT_TRUE(level.ots_list && level.ots_list->size() == 1);
    EXPECT_EQ(level.ots_list->front().id, "Door");
}

TEST(LevelReader, SharedObjectsAreCopiedToEachHolder) {
    const LevelSaveable level =
        readLevel(levelStream({{"items", reference(3)}, {"SaveTime", reference(7)}}, [](StreamBuilder& b) {
            // Two places of the array refer to the same record 5, and the third is spare.
            b.recordList(3, classOf<SaveableCellData>()).reference(4).i32(2).i32(2);
            b.recordArray(4, 3, classOf<SaveableCellData>()).reference(5).reference(5).null();
            b.record(5, classOf<SaveableCellData>(), {{"str", reference(7)}, {"clipboardItems", reference(6)}});
            // String 7 is written here, after SaveTime and the slot's str have already referred to
            // it, so the reader has to resolve references to objects that come later.
            b.stringArray(6, 2).stringObject(7, "shared").reference(7);
        }));
    ASSERT_TRUE(level.items && level.items->size() == 2);
    for (const SaveableCellData& slot : *level.items) {
        EXPECT_EQ(slot.str, "shared");
        EXPECT_EQ(slot.clipboardItems, (std::vector<NullableString>{"shared", "shared"}));
    }
    EXPECT_EQ(level.SaveTime, "shared");
}

}  // namespace
}  // namespace save
