#pragma once
// The saved identity of a room or object. The culling reads the tag and name of
// the object that carries it, the console whether it is a placed room; the
// custom-room subsystem's level object implements it.
namespace customrooms {

class LevelObjectService {
public:
    virtual ~LevelObjectService() = default;
    // On for a placed room of the facility ("room").
    virtual bool getRoom() const = 0;
};

}  // namespace customrooms
