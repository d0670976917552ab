#pragma once
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "story/api/intro_services.hpp"

namespace testkit {

struct FakeGuard : engine::Component, story::IntroGuardService {
    bool needtoexit = false;
    bool timepl = false;
    std::vector<double> comms;
    void setNeedToExit(bool value) override { needtoexit = value; }
    bool getTimepl() const override { return timepl; }
    void Comm() override { comms.push_back(world().time().time); }
};
struct FakeIntroDoor : engine::Component, story::IntroDoorService {
    std::vector<engine::AudioClipPtr> closedoor;
    bool needtoclose = false;
    int closes = 0;
    bool neededToCloseWhenClosed = false;
    const std::vector<engine::AudioClipPtr>& getClosedoor() const override { return closedoor; }
    void setNeedToClose(bool value) override { needtoclose = value; }
    void Close() override {
        ++closes;
        neededToCloseWhenClosed = needtoclose;
    }
};

}  // namespace testkit
