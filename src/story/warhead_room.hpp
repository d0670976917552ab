#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "story/api/gate_services.hpp"

namespace devices {
class Lever;
}

namespace story {

// The warhead room: two levers read into the alpha and omega warhead flags by a
// poll 5 s after the room starts and every 10 s after that. A lever counts at
// exactly 90 degrees (enabled) or -90 (disabled); any other angle changes nothing.
class room2nuclear : public engine::Component, public Room2nuclearService {
public:
    static constexpr float kFirstCheck = 5;
    static constexpr float kCheckEvery = 10;

    bool AWEnabled = false;
    bool OWEnabled = false;
    engine::Handle<devices::Lever> AWLever;
    engine::Handle<devices::Lever> OWLever;

    bool getAWEnabled() const override { return AWEnabled; }
    bool getOWEnabled() const { return OWEnabled; }
    // One flag of a saved state, the other kept: each turns its lever with it.
    void setAWEnabled(bool aw) { ChangeState(aw, OWEnabled); }
    void setOWEnabled(bool ow) { ChangeState(AWEnabled, ow); }

    void Check();
    // A saved state, levers and flags at once.
    void ChangeState(bool aw, bool ow);

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;
    void describeFields(engine::FieldTable& f) const override;
};

}  // namespace story
