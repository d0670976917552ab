#include "squad/ntf_way_point.hpp"

namespace squad {

// The releases are timed calls, not routines: a routine dies with its object's
// deactivation (the culling switches far rooms off), which would leave the
// marker barred for good.
void NTFWayPoint::Stop() {
    stop = true;
    invoke("ReleaseStopLater", kSquadBar);
}

void NTFWayPoint::Stop049() {
    stop049 = true;
    invoke("ReleaseStop049Later", kDoctorBar);
}

void NTFWayPoint::ReleaseStopLater() { stop = false; }
void NTFWayPoint::ReleaseStop049Later() { stop049 = false; }

void NTFWayPoint::describeMethods(engine::MethodTable& m) const {
    m.add("ReleaseStopLater", &NTFWayPoint::ReleaseStopLater).add("ReleaseStop049Later", &NTFWayPoint::ReleaseStop049Later);
}

}  // namespace squad
