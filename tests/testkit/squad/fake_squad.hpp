#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "squad/api/squad_services.hpp"

namespace testkit {

// A patrol marker that counts how often the plague doctor barred it.
struct FakeWayPoint : engine::Component, squad::NTFWayPointService {
    bool stop049 = false;
    int bars = 0;
    bool getStop049() const override { return stop049; }
    void Stop049() override {
        stop049 = true;
        ++bars;
    }
};

// The squad's arrival record; counts the bodies that passed the checkpoint.
struct FakeSquadArrival : engine::Component, squad::SquadArrivalService {
    bool ntf_spawned = false;
    int ntfZone = 3;
    int passages = 0;
    bool getNtf_spawned() const override { return ntf_spawned; }
    void setNtf_spawned(bool value) override { ntf_spawned = value; }
    int getNtfZone() const override { return ntfZone; }
    void setNtfZone(int value) override { ntfZone = value; }
    engine::AudioSource* getNtfSource() const override { return nullptr; }
    void Arrive(const engine::GameObject&) override { ++passages; }
};

}  // namespace testkit
