#pragma once
#include "customrooms/api/level_object_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "events/event_scripts.hpp"

namespace events {

// The test room's one warning: the player's first walk into the warning
// trigger shows the room's event object and plays the warning; once the clip
// has played out the trigger goes. A room whose warning was given loses its
// trigger at its start.
class testroom : public engine::Component {
public:
    engine::Handle<customrooms::LevelObjectService> lv;
    engine::Handle<engine::GameObject> eventObject;

    static constexpr int kWarned = 1;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static EventScript script();

private:
    engine::Routine RemoveAfterWarningRoutine();
};

}  // namespace events
