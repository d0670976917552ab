// The patrol markers' two bars and their releases.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "squad/ntf_way_point.hpp"

namespace squadtest {
namespace {

using squad::NTFWayPoint;

struct Marker {
    engine::World world;
    NTFWayPoint* point = &world.createObject("NTFWayPoint").addComponent<NTFWayPoint>();
    void until(double seconds) { world.runFor(seconds - world.time().time); }
};

TEST(WayPoint, EachBarLastsItsOwnTimeFromTheEarliestPendingCall) {
    Marker m;
    m.point->Stop();
    m.until(10);
    m.point->Stop();  // a second soldier 10 s later: freed at 90 all the same
    m.point->Stop049();
    EXPECT_TRUE(m.point->stop);
    EXPECT_TRUE(m.point->getStop049());
    m.until(89.9);
    EXPECT_TRUE(m.point->stop);
    m.until(90.1);
    EXPECT_FALSE(m.point->stop);
    // The second release still comes, 10 s later, and clears a bar begun between.
    m.point->Stop();
    m.until(100.1);
    EXPECT_FALSE(m.point->stop);
    EXPECT_TRUE(m.point->stop049);
    m.until(130.1);
    EXPECT_FALSE(m.point->stop049);
}

TEST(WayPoint, AMarkerSwitchedOffMeanwhileIsStillFreedInTime) {
    Marker m;
    m.point->Stop();
    m.point->Stop049();
    m.point->gameObject().setActive(false);
    m.until(121);
    EXPECT_FALSE(m.point->stop);
    EXPECT_FALSE(m.point->stop049);
}

}  // namespace
}  // namespace squadtest
