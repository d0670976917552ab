/*
 * Answers the device services from fields the test fills in. Calls that would work a door or lift
 * are only recorded, so the state they would change stays put until the test changes it.
 */
#pragma once
// Stand-ins for the doors and devices that record what earlier subsystems ask of them.
#include <vector>

#include "devices/api/devices_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace testkit {

struct FakeElevator : engine::Component, devices::ElevatorService {
    float timer = -0.1f;
    // The floor getFloor reports. Call leaves it and the timer alone, so a test that needs the
    // lift to arrive sets them itself.
    int i = 1;
    int calls = 0;
    float getTimer() const override { return timer; }
    int getFloor() const override { return i; }
    void Call() override { ++calls; }
};
struct FakeDoor : engine::Component, devices::DoorScriptService {
    engine::Handle<devices::ElevatorService> elev;
    bool DoorGeneration = false;
    bool zev079close = false;
    int duplicateChecks = 0;
    std::vector<bool> uses;  // the forced flag of every use
    devices::ElevatorService* getElevator() const override { return elev.get(); }
    // Appends without opening anything: a plain use followed by a forced one leaves {false, true}.
    void UseDoor(bool forced) override { uses.push_back(forced); }
    bool getDoorGeneration() const override { return DoorGeneration; }
    void setDoorGeneration(bool value) override { DoorGeneration = value; }
    void setZev079close(bool value) override { zev079close = value; }
    void CDG() override { ++duplicateChecks; }
    // Fixed at false whatever uses holds, so code that waits for this door to shut never sees it
    // happen.
    bool isShut() const override { return false; }
};
struct FakeTesthand : engine::Component, devices::TesthandService {
    engine::Handle<devices::DoorScriptService> door;
    int elevFloor = 0;
    bool key = false;
    devices::DoorScriptService* getDoor() const override { return door.get(); }
    int getElevFloor() const override { return elevFloor; }
    bool getKey() const override { return key; }
};
struct FakeLever : engine::Component, devices::LeverService {
    // The limits are only reported. SetAngle does not clamp to them, so SetAngle(120) reads back
    // as 120 with the maximum still 90.
    float rotationX = 0, maxRotation = 90, minRotation = -90;
    float getRotationX() const override { return rotationX; }
    float getMaxRotation() const override { return maxRotation; }
    float getMinRotation() const override { return minRotation; }
    void SetAngle(float angle) override { rotationX = angle; }
};
// Adds no state or behaviour; it lets an object carry a component of this service type.
struct FakeLeverRay : engine::Component, devices::LeverRayService {};

}  // namespace testkit
