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

// The second escort guard.
class IntroGuard2Service {
public:
    virtual ~IntroGuard2Service() = default;
};

// The opening event in the statue chamber.
class ZEV173EventService {
public:
    virtual ~ZEV173EventService() = default;
    // The statue sighting has begun ("seed").
    virtual bool getSeed() const = 0;
    virtual void setSeed(bool value) = 0;
    // The escort has started moving ("classdmove1").
    virtual bool getClassdmove1() const = 0;
    // The player has stepped into the chamber ("entered").
    virtual void setEntered(bool value) = 0;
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
