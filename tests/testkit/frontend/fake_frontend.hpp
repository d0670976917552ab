#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "frontend/api/frontend_services.hpp"
#include "frontend/api/loading_screen_service.hpp"

namespace testkit {

// Every grant in order; the registry's ids are the test's to set.
struct FakeAchievements : engine::Component, frontend::AchievementsService {
    std::vector<std::string> granted;
    std::vector<std::string> acquired;
    std::vector<std::string> ids;
    // Repeats stay in granted but enter acquired once: granting a, b, a leaves granted as a, b, a
    // and acquired as a, b.
    void GetAchievement(const std::string& id) override {
        granted.push_back(id);
        if (std::find(acquired.begin(), acquired.end(), id) == acquired.end()) acquired.push_back(id);
    }
    const std::vector<std::string>& getAchievementsAcquired() const override { return acquired; }
    // Replaces the whole list and leaves granted untouched.
    void setAchievementsAcquired(std::vector<std::string> list) override { acquired = std::move(list); }
    std::vector<std::string> getAchIDs() const override { return ids; }
};
struct FakeSettings : engine::Component, frontend::SettingsService {
    bool enableLightFlares = false;
    bool fog = false;
    float brightnessValue = 1;
    bool high_fps = false;
    bool getEnableLightFlares() const override { return enableLightFlares; }
    bool getFog() const override { return fog; }
    float getBrightnessValue() const override { return brightnessValue; }
    bool getHigh_fps() const override { return high_fps; }
};
// Counts what the generator and the door spawner tell the loading screen.
struct RecordingLoadingScreen : engine::Component, frontend::LoadingScreenService {
    bool DoorsSpawned = false;
    int roomsSpawned = 0;
    int nextCalls = 0;
    bool doorsSpawnedAtNext = false;
    void setDoorsSpawned(bool value) override { DoorsSpawned = value; }
    void RoomSpawned() override { ++roomsSpawned; }
    void next() override {
        ++nextCalls;
        // Freezes the flag at this call, so the order can be tested: doors reported after next()
        // leave it false. A later next() overwrites it.
        doorsSpawnedAtNext = DoorsSpawned;
    }
};

}  // namespace testkit
