#include <gtest/gtest.h>

#include <stdexcept>

#include "crate_schema.hpp"
#include "engine/serial/stream_schema.hpp"

namespace engine::serial::schema {
namespace {

// Descriptions the parser could not read safely: a slot naming a record that is not there, or a
// record that holds its own kind, which would let a stream nest or loop without end.
TEST(StreamSchema, RefusesDescriptionsItCannotReadSafely) {
    struct Case {
        std::string name;
        std::function<void(SchemaDescription&)> change;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"list of a record not described",
         [](auto& d) { d.records[1].members.push_back({"spares", {Slot::RecordList, 7}}); },
         "holds a record not described"},
        {"root not described", [](auto& d) { d.root = 3; }, "needs its root"},
        {"record listing its own kind",
         [](auto& d) { d.records[1].members.push_back({"spares", {Slot::RecordList, testing::kPart}}); },
         "'Part' holds a record of its own kind"},
        {"records holding each other",
         [](auto& d) { d.records[2].members.push_back({"crate", {Slot::Record, testing::kCrate}}); },
         "'Yard+Crate' holds a record of its own kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchemaDescription description = testing::crateDescription();
        c.change(description);
        try {
            const StreamSchema schema(description);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine::serial::schema
