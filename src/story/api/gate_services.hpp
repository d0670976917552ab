#pragma once
// What the levers and the gate elevator's trigger use of the computer room,
// the warhead room and the gate ending; the story subsystem implements these.
namespace story {

class Room079Service {
public:
    virtual ~Room079Service() = default;
    // Switches the computer's remote door control.
    virtual void ChangeRDState(bool enabled) = 0;
};

// A save finds the warhead room by it and keeps both flags through the room's described fields.
class Room2nuclearService {
public:
    virtual ~Room2nuclearService() = default;
    // The warheads are armed ("AWEnabled").
    virtual bool getAWEnabled() const = 0;
};

class EXIT1Service {
public:
    virtual ~EXIT1Service() = default;
    // The gate ending's copy of the warhead state ("AWEnabled").
    virtual void setAWEnabled(bool value) = 0;
};

}  // namespace story
