#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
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

namespace testkit {

// A helicopter that records what the story tells it, in order.
struct FakeApache : engine::Component, squad::ApacheService {
    std::vector<std::string> calls;
    engine::Handle<engine::GameObject> smoke;
    void setWay(engine::GameObject*) override {}
    void setLookAtPlayer(bool) override {}
    void setLookPoint(engine::GameObject*) override {}
    void setPoints(const std::vector<engine::GameObject*>&) override {}
    void setPointCrash(engine::GameObject*) override {}
    void setReturnPoint(engine::GameObject*) override {}
    engine::GameObject* getSmoke() const override { return smoke.get(); }
    void ChangeLook() override { calls.push_back("ChangeLook"); }
    void Crash() override { calls.push_back("Crash"); }
    void Return() override { calls.push_back("Return"); }
};

}  // namespace testkit
