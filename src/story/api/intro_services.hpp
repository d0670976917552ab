#pragma once
// What the intro triggers use of the opening's guards and cell door; the story subsystem implements these.
#include <vector>

#include "engine/core/assets.hpp"

namespace story {

class IntroGuardService {
public:
    virtual ~IntroGuardService() = default;
    // The guard waits for the player to leave the cell ("needtoexit").
    virtual void setNeedToExit(bool value) = 0;
    // The guard has started gassing the cell ("timepl").
    virtual bool getTimepl() const = 0;
    // Starts the guard's radio conversation; only the first call acts.
    virtual void Comm() = 0;
};

class IntroDoorService {
public:
    virtual ~IntroDoorService() = default;
    // The slam clips ("closedoor").
    virtual const std::vector<engine::AudioClipPtr>& getClosedoor() const = 0;
    virtual void setNeedToClose(bool value) = 0;
    virtual void Close() = 0;
};

}  // namespace story
