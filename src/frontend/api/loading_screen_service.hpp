#pragma once
// What the generator and the door spawner tell the loading screen, which belongs
// to the front end; the front end's loading screen derives from this.
#include "engine/core/component.hpp"

namespace mapgen {

class LoadingScreenService : public engine::Component {
public:
    // Set by the door spawner once a new game's doors stand.
    bool DoorsSpawned = false;
    // The rooms stand: mark them spawned and go on to the next stage.
    virtual void RoomSpawned() = 0;
    // Go on to the next stage.
    virtual void next() = 0;
};

}  // namespace mapgen
