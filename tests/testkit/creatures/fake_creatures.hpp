/*
 * Reduces the creature services to plain fields that a test sets beforehand and reads afterwards.
 * Setters store what they are given, and actions only count or log the call, so no creature moves
 * or changes by itself. The spawner can also run a function supplied by the test.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "creatures/api/creature_services.hpp"
#include "engine/core/component.hpp"
#include "engine/core/world.hpp"

namespace testkit {

struct FakeNPC : engine::Component, creatures::NPCService {
    std::string NPCName;
    std::string getNPCName() const override { return NPCName; }
};
struct FakeStatue : engine::Component, creatures::ZEV173AIService {
    bool captured = false;
    bool canMove = true;
    float speed = 10;
    int blinkMoves = 0;
    bool getCaptured() const override { return captured; }
    bool getCanMove() const override { return canMove; }
    void setCanMove(bool value) override { canMove = value; }
    void setSpeed(float value) override { speed = value; }
    // Counts the request without looking at canMove, so a move asked of a held statue is counted
    // too.
    void BlinkMoveZEV173() override { ++blinkMoves; }
};
struct FakeOldCreature : engine::Component, creatures::ZEV106AIService {
    bool captured = false;
    bool gotoplayer = false;
    // The service overrides here give no getter for timing, waitTime or speed; a test reads the
    // fields directly.
    bool timing = false;
    int waitTime = 400;
    float speed = 2;
    std::vector<double> stops;  // the game times of the calls
    // Logs the time and leaves gotoplayer and the other fields as they were.
    void stop() override { stops.push_back(world().time().time); }
    bool getCaptured() const override { return captured; }
    void setCaptured(bool value) override { captured = value; }
    bool getGotoplayer() const override { return gotoplayer; }
    void setTiming(bool value) override { timing = value; }
    void setWaitTime(int ticks) override { waitTime = ticks; }
    void setSpeed(float value) override { speed = value; }
};
struct FakeOldCreatureRoom : engine::Component, creatures::ZEV106RoomService {
    // Lever ids in call order with repeats kept, so using 1, 2, 1 leaves three entries.
    std::vector<int> levers;
    void UseLever(int id) override { levers.push_back(id); }
};
struct FakeInvisibleCreature : engine::Component, creatures::ZEV966AIService {};
struct FakeInfectionRoom : engine::Component, creatures::ZEV008Service {
    bool closed = false;
    float infection = 0;
    int blinks = 0;
    bool getClosed() const override { return closed; }
    float getInfection() const override { return infection; }
    void setInfection(float value) override { infection = value; }
    // Derived from the level rather than stored: 0 gives false, 0.5 gives true, and setting 0
    // again ends it.
    bool infectionUnderWay() const override { return infection > 0; }
    void Blink() override { ++blinks; }
};
// Counts its calls and runs what the test gives it (the real spawner tells the loading screen to go on).
struct CountingSpawner : engine::Component, creatures::ZEV173SpawnerService {
    int spawns = 0;
    std::function<void()> then;
    void Spawn() override {
        // Counted before the callback, so the callback already sees this spawn in the total. An
        // empty std::function would throw when called, hence the test before it.
        ++spawns;
        if (then) then();
    }
};

}  // namespace testkit
