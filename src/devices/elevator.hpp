#pragma once
#include "devices/api/devices_services.hpp"
#include "engine/core/component.hpp"

namespace devices {

// An elevator's cabin state as its doors and call buttons see it. The trip
// itself (cabin travel, floor change) runs on this record.
class Elevator : public engine::Component, public ElevatorService {
public:
    bool opened = false;  // a call is pending until the trip starts
    bool played = true;   // the travel sound of this trip has played
    bool time = false;    // a trip is under way and its timer runs
    float timer = -0.1f;  // above 0 while a trip is under way
    int i = 1;            // the floor (1 or 2) the cabin stands at

    static constexpr float kTripSeconds = 8.1f;

    float getTimer() const override { return timer; }
    int getFloor() const override { return i; }
    void Call() override {
        if (timer > 0) return;
        opened = true;
        timer = kTripSeconds;
        played = false;
        time = true;
    }
};

}  // namespace devices
