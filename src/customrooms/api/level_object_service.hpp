#pragma once
// The saved identity of a room or object. The culling reads the tag and name of
// the object that carries it; the custom-room subsystem's level object implements it.
namespace customrooms {

class LevelObjectService {
public:
    virtual ~LevelObjectService() = default;
};

}  // namespace customrooms
