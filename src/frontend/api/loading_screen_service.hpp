#pragma once
// What the generator and the door spawner tell the loading screen; the front
// end's loading screen implements it.
namespace frontend {

class LoadingScreenService {
public:
    virtual ~LoadingScreenService() = default;
    // Set by the door spawner once a new game's doors stand ("DoorsSpawned").
    virtual void setDoorsSpawned(bool value) = 0;
    // The rooms stand: mark them spawned and go on to the next stage.
    virtual void RoomSpawned() = 0;
    // Go on to the next stage.
    virtual void next() = 0;
};

}  // namespace frontend
