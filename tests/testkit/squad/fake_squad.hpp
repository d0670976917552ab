#pragma once
#include "engine/core/component.hpp"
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

}  // namespace testkit
