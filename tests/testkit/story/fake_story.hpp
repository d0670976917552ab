#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "story/api/gate_services.hpp"
#include "story/api/intro_services.hpp"

namespace testkit {

struct FakeGuard : engine::Component, story::IntroGuardService {
    bool needtoexit = false;
    bool timepl = false;
    // Game time of each call, so a test can check both how often and when it came. Reading the
    // clock requires the guard to belong to a world.
    std::vector<double> comms;
    void setNeedToExit(bool value) override { needtoexit = value; }
    bool getTimepl() const override { return timepl; }
    void Comm() override { comms.push_back(world().time().time); }
};
struct FakeGuard2 : engine::Component, story::IntroGuard2Service {};
struct FakeOpening : engine::Component, story::ZEV173EventService {
    bool seed = false, classdmove1 = false, entered = false;
    bool getSeed() const override { return seed; }
    void setSeed(bool value) override { seed = value; }
    bool getClassdmove1() const override { return classdmove1; }
    void setEntered(bool value) override { entered = value; }
};
struct FakeComputerRoom : engine::Component, story::Room079Service {
    // Keeps repeated values too, in call order.
    std::vector<bool> states;
    void ChangeRDState(bool enabled) override { states.push_back(enabled); }
};
struct FakeWarheads : engine::Component, story::Room2nuclearService {
    bool AWEnabled = false;
    bool getAWEnabled() const override { return AWEnabled; }
};
struct FakeGateEnding : engine::Component, story::EXIT1Service {
    bool AWEnabled = false;
    void setAWEnabled(bool value) override { AWEnabled = value; }
};
struct FakeIntroDoor : engine::Component, story::IntroDoorService {
    std::vector<engine::AudioClipPtr> closedoor;
    bool needtoclose = false;
    int closes = 0;
    // A snapshot taken at the latest Close, which shows whether the flag was set before the door
    // closed or after.
    bool neededToCloseWhenClosed = false;
    const std::vector<engine::AudioClipPtr>& getClosedoor() const override { return closedoor; }
    void setNeedToClose(bool value) override { needtoclose = value; }
    void Close() override {
        ++closes;
        neededToCloseWhenClosed = needtoclose;
    }
};

}  // namespace testkit
