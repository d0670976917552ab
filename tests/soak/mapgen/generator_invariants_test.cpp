// Whole generations with a small stand-in catalogue: every placed room fits its
// cell, the story's rooms are there, and one seed gives one facility.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/platform/log.hpp"
#include "mapgen/cellgrid/required_rooms.hpp"
#include "queue_zone.hpp"
#include "testkit/mapgen/synthetic_facility.hpp"

namespace mapgen {
namespace {

using synthetic::SyntheticFacility;

constexpr int kSeeds = 2000;

// Named rooms come once each; fillers repeat and checkpoints stand on every border cell.
bool unique(const std::string& tag) { return tag.rfind("filler_", 0) != 0 && tag.rfind("checkpoint", 0) != 0; }

TEST(GeneratorInvariants, EveryRoomFitsItsCellForThousandsOfSeeds) {
    engine::QuietStderr quiet;
    SyntheticFacility facility;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(facility.regenerate(seed));
        const FacilityLayout& layout = facility.generator->layout;
        const FacilityGrid& grid = layout.MapTemp;
        auto rooms = facility.rooms();
        ASSERT_EQ(rooms.size(), layout.walk.size());

        std::set<std::string> tags;
        std::map<int, std::array<int, 3>> placedPerShape;
        for (Rooms* room : rooms) {
            const std::string& tag = room->tag();
            const int cell = grid.at(room->x, room->z);
            ASSERT_NE(cell, 0) << tag;
            if (unique(tag)) {
                ASSERT_TRUE(tags.insert(tag).second) << tag << " twice";
            }
            tags.insert(tag);
            if (cell == FacilityGrid::kBorder) {
                // Checkpoints stand unturned on the zone-border cells and nowhere else.
                ASSERT_EQ(tag, room->z > 9 ? "checkpoint1" : "checkpoint2");
                ASSERT_EQ(room->angle, 0);
                continue;
            }
            ASSERT_NE(tag.rfind("checkpoint", 0), 0u) << tag << " off a border cell";
            ASSERT_EQ(turnOpenings(unturnedOpenings(room->Shape), room->angle), occupiedSides(grid, room->x, room->z))
                << tag << " at " << room->x << "," << room->z << " angle " << room->angle;
            // The object is turned as its record says.
            engine::Vec3 forward = room->transform().forward();
            engine::Vec3 expected = engine::Quat::euler(0, static_cast<float>(room->angle), 0) * engine::Vec3::forward();
            ASSERT_NEAR(forward.x, expected.x, 1e-4f);
            ASSERT_NEAR(forward.z, expected.z, 1e-4f);
            ++placedPerShape[room->Shape][queueZoneOf(grid, room->x, room->z)];
        }
        for (int shape = ROOM1; shape <= ROOM4; ++shape) ASSERT_EQ(placedPerShape[shape], layout.counts.of(shape)) << shape;
        ASSERT_EQ(rooms.front()->tag(), "start");
        ASSERT_EQ(rooms.front()->x, 9);
        ASSERT_EQ(rooms.front()->z, 17);
        for (const RequiredRoom& required : requiredRooms()) ASSERT_TRUE(tags.contains(std::string(required.name))) << required.name;
    }
}

}  // namespace
}  // namespace mapgen
