#pragma once
// What earlier subsystems use of the creatures; each creature's component implements its interface.
namespace creatures {

class ZEV173AIService {
public:
    virtual ~ZEV173AIService() = default;
};

class ZEV106AIService {
public:
    virtual ~ZEV106AIService() = default;
};

// The infection creature's room; while it is not closed its lockdown lasts.
class ZEV008Service {
public:
    virtual ~ZEV008Service() = default;
    // The room's lever has been thrown ("closed").
    virtual bool getClosed() const = 0;
};

// Places the player, the creatures and the squad for a new game, then tells the
// loading screen to go on.
class ZEV173SpawnerService {
public:
    virtual ~ZEV173SpawnerService() = default;
    virtual void Spawn() = 0;
};

}  // namespace creatures
