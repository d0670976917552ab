#pragma once
// What earlier subsystems use of the squad: its patrol markers, which the
// creatures roam and relocate by as well.
namespace squad {

// A patrol marker; its position is its object's.
class NTFWayPointService {
public:
    virtual ~NTFWayPointService() = default;
    // Barred to the plague doctor for a while after it arrived there ("stop049").
    virtual bool getStop049() const = 0;
    // Bars it to the plague doctor for 120 s.
    virtual void Stop049() = 0;
};

}  // namespace squad
