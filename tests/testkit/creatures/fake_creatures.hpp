#pragma once
#include <functional>

#include "creatures/api/creature_services.hpp"
#include "engine/core/component.hpp"

namespace testkit {

struct FakeStatue : engine::Component, creatures::ZEV173AIService {};
struct FakeOldCreature : engine::Component, creatures::ZEV106AIService {};
struct FakeInfectionRoom : engine::Component, creatures::ZEV008Service {
    bool closed = false;
    bool getClosed() const override { return closed; }
};
// Counts its calls and runs what the test gives it (the real spawner tells the loading screen to go on).
struct CountingSpawner : engine::Component, creatures::ZEV173SpawnerService {
    int spawns = 0;
    std::function<void()> then;
    void Spawn() override {
        ++spawns;
        if (then) then();
    }
};

}  // namespace testkit
