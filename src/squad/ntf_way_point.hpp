#pragma once
#include "engine/core/component.hpp"
#include "squad/api/squad_services.hpp"

namespace squad {

// A patrol marker of the level. Soldiers walk to the nearest free one and bar
// it to the squad for 90 s once one arrives; the plague doctor bars it to
// itself alone for 120 s. Markers in elevator cabins are never a soldier's.
class NTFWayPoint : public engine::Component, public NTFWayPointService {
public:
    static constexpr float kSquadBar = 90;
    static constexpr float kDoctorBar = 120;

    bool stop = false;      // barred to the squad
    bool elevator = false;  // stands in an elevator cabin
    int number = 0;         // the level's own numbering; nothing reads it
    bool stop049 = false;   // barred to the plague doctor

    bool getStop049() const override { return stop049; }
    // Each bar schedules its own release and none is ever put off, so the
    // marker is free again at the earliest release still pending.
    void Stop();
    void Stop049() override;
    void ReleaseStopLater();
    void ReleaseStop049Later();

    void describeMethods(engine::MethodTable& m) const override;
};

}  // namespace squad
