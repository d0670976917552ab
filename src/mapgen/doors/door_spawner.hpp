#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "devices/api/devices_services.hpp"

namespace mapgen {

// How an ordinary generated door starts, by its draw in [0, 250).
enum class DoorStartState {
    Closed,
    Opened,
    OpenedAndSlams,  // opened, and shut in the player's face when first approached
};
DoorStartState doorStartState(int draw);

// Places a door at every door marker of the placed rooms and hands each to the
// door record's duplicate check. Sits on the loading screen's object.
class DoorSpawner : public engine::Component {
public:
    engine::TemplatePtr Door1;  // the ordinary door, at "Door1Spawn" markers
    engine::TemplatePtr Door2;  // the second kind, at "Door2Spawn" markers
    std::vector<engine::Handle<engine::GameObject>> doorSpawners;
    std::vector<engine::Handle<engine::GameObject>> door2Spawners;
    std::vector<engine::Handle<devices::DoorScriptService>> doors;

    // For a new game; reports back to the loading screen.
    void SpawnDoors();
    // After a load; also hands control back to the player.
    void SpawnDoorsLoad();
    void PlaceDoors(bool afterLoad);

private:
    devices::DoorScriptService* placeDoor(const engine::TemplatePtr& templ, const engine::GameObject& marker);
    void handOverAfterLoad();
};

}  // namespace mapgen
