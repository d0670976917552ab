#pragma once
#include <vector>

#include "engine/core/template.hpp"
#include "events/event_frame.hpp"
#include "events/event_scripts.hpp"

namespace events {

// The room that lets the invisible creatures out: under a black screen and
// the light switch, one creature at each spawn point, once per game (event
// state 1), and the script is gone either way.
class room966 : public RoomEventScript {
public:
    engine::TemplatePtr zev966;  // none: the catalogue's "966", looked up at the release
    std::vector<engine::Handle<engine::GameObject>> points;

    static constexpr const char* kCreature = "966";

    static EventScript script();

protected:
    void firstActivation() override;
};

}  // namespace events
