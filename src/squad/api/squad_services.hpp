#pragma once
// What other subsystems use of the squad: its patrol markers (which the
// creatures roam and relocate by as well), its arrival, its announcements, its
// soldiers' saved state and the helicopters of the exit.
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace squad {

// A patrol marker; its position is its object's.
class NTFWayPointService {
public:
    virtual ~NTFWayPointService() = default;
    // Barred to the plague doctor for a while after it arrived there ("stop049").
    virtual bool getStop049() const = 0;
    // Bars it to the plague doctor for 120 s.
    virtual void Stop049() = 0;
};

// Whether the squad has come, and the loudspeaker its arrival is heard on.
// One per level, from the start of the game.
class SquadArrivalService {
public:
    virtual ~SquadArrivalService() = default;
    // The squad has arrived ("ntf_spawned"); saved with the game.
    virtual bool getNtf_spawned() const = 0;
    virtual void setNtf_spawned(bool value) = 0;
    // Kept by the save and given back by a load; nothing else reads it ("ntfZone").
    virtual int getNtfZone() const = 0;
    virtual void setNtfZone(int value) = 0;
    // Where the arrival announcement plays ("ntfSource").
    virtual engine::AudioSource* getNtfSource() const = 0;
    // The checkpoint trigger's entry: the player's first passage wakes every
    // soldier, plays the arrival announcement and starts the announcements
    // that follow. Anybody else, or any later passage, changes nothing.
    virtual void Arrive(const engine::GameObject& body) = 0;
};

// The squad's announcements over the facility's loudspeakers.
class NTFAnnouncmentService {
public:
    virtual ~NTFAnnouncmentService() = default;
    // Which announcements have fallen due ("runned"); saved with the game.
    virtual std::vector<bool> getRunned() const = 0;
    // A load's flags, copied; flags a shorter list lacks are clear.
    virtual void setRunned(const std::vector<bool>& flags) = 0;
    // Rebuilds what is left to say from the flags and, once the squad is here, starts saying it.
    virtual void StartNTF() = 0;
    // After a load has restored the flags and the arrival: drops the running sequence and resumes from the flags.
    virtual void LoadSave() = 0;
    // The statue has been boxed.
    virtual void ZEV173Captured() = 0;
};

// One soldier of the squad, on every object tagged "MTF1". It acts only while
// its component is enabled; the save keeps that as the soldier's "activated".
class NTFAI_improvedService {
public:
    virtual ~NTFAI_improvedService() = default;
    // Its place in the squad, 0, 1, 2... in the order the squad's soldiers are made.
    virtual int getNumber() const = 0;
    virtual void setNumber(int value) = 0;
    virtual bool getZev173Detected() const = 0;
    virtual void setZev173Detected(bool value) = 0;
    // It claims the statue, and after the capture holds the box.
    virtual bool getZev173OnMe() const = 0;
    virtual void setZev173OnMe(bool value) = 0;
    virtual bool getZev173Captured() const = 0;
    virtual void setZev173Captured(bool value) = 0;
};

// A helicopter over the exit. The scene that places one sets its points and
// enables it; it then flies to its first point watching the player.
class ApacheService {
public:
    virtual ~ApacheService() = default;
    // Where it flies first ("Way").
    virtual void setWay(engine::GameObject* point) = 0;
    // Whether it watches the player (set) or its look point (clear) ("lookAtPlayer").
    virtual void setLookAtPlayer(bool value) = 0;
    // What it faces while it drifts ("LookPoint") and where it drifts to ("points").
    virtual void setLookPoint(engine::GameObject* point) = 0;
    virtual void setPoints(const std::vector<engine::GameObject*>& points) = 0;
    // Where a crash takes it ("PointCrash") and where it goes home ("returnPoint").
    virtual void setPointCrash(engine::GameObject* point) = 0;
    virtual void setReturnPoint(engine::GameObject* point) = 0;
    // Its smoke, hidden until the ending shows it after the crash ("smoke").
    virtual engine::GameObject* getSmoke() const = 0;
    // From now on it faces its look point and drifts between its points.
    virtual void ChangeLook() = 0;
    // Spinning, it falls to its crash point at 14 units a second.
    virtual void Crash() = 0;
    // It stops watching the player and flies home at 5 units a second.
    virtual void Return() = 0;
};

}  // namespace squad
