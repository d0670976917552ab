#pragma once
// What earlier subsystems use of the creatures; each creature's component implements its interface.
#include <string>

namespace creatures {

// The name marker on every figure of the game, character or creature.
class NPCService {
public:
    virtual ~NPCService() = default;
    // The name the figure is shown under ("NPCName").
    virtual std::string getNPCName() const = 0;
};

// The statue: it moves only while nobody sees it.
class ZEV173AIService {
public:
    virtual ~ZEV173AIService() = default;
    // The squad has boxed it ("captured").
    virtual bool getCaptured() const = 0;
    // While false the statue never moves ("canMove").
    virtual bool getCanMove() const = 0;
    virtual void setCanMove(bool value) = 0;
    // The console's speed value ("speed"); the agent's own speed is set beside it.
    virtual void setSpeed(float value) = 0;
    // The player blinked: a statue free to move hides for a moment and may close in.
    virtual void BlinkMoveZEV173() = 0;
};

// The old creature that carries the player into the pocket dimension.
class ZEV106AIService {
public:
    virtual ~ZEV106AIService() = default;
    // Gives up the chase, falls silent and goes far away until its next rising.
    virtual void stop() = 0;
    // The creature has been captured ("captured").
    virtual bool getCaptured() const = 0;
    virtual void setCaptured(bool value) = 0;
    // Out of the floor and on its way to the player ("gotoplayer").
    virtual bool getGotoplayer() const = 0;
    // The rise countdown runs ("timing"); with a dormancy ("waitTime") of 0 it rises soon.
    virtual void setTiming(bool value) = 0;
    virtual void setWaitTime(int ticks) = 0;
    // Units per second of its walk ("speed").
    virtual void setSpeed(float value) = 0;
};

// The invisible creature; its body is the first skinned mesh below it.
class ZEV966AIService {
public:
    virtual ~ZEV966AIService() = default;
};

// The old creature's chamber, told when one of its two levers is thrown:
// 0 the magnet lever, any other id the sound lever.
class ZEV106RoomService {
public:
    virtual ~ZEV106RoomService() = default;
    virtual void UseLever(int id) = 0;
};

// The infection creature's room; while it is not closed its lockdown lasts.
class ZEV008Service {
public:
    virtual ~ZEV008Service() = default;
    // The room's lever has been thrown ("closed").
    virtual bool getClosed() const = 0;
    // The player's infection, 0 while not infected ("infection").
    virtual float getInfection() const = 0;
    virtual void setInfection(float value) = 0;
    // The player carries the infection wherever they go, so the room's own steps
    // (the overlay, the voices, the final walk) must go on while they are far from it.
    virtual bool infectionUnderWay() const = 0;
    // The room's answer to the end of a black screen while the player is inside.
    virtual void Blink() = 0;
};

// Places the player, the creatures and the squad for a new game, then tells the
// loading screen to go on.
class ZEV173SpawnerService {
public:
    virtual ~ZEV173SpawnerService() = default;
    virtual void Spawn() = 0;
};

}  // namespace creatures
