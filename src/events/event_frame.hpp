#pragma once
// The frame every room's scripted event follows. The script sits on the room's
// event object, which stays inactive until the player's entry (or a load)
// shows it; its start then takes the clips and resumes the room's saved event
// state. The progress is one number per room, the event state of the room's
// level object; steps write it as their first action, so a save taken during a
// wait brings back the step that has just run.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "customrooms/api/level_object_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "events/api/event_services.hpp"

namespace content {
struct GameModSounds;
}
namespace engine {
class AudioSource;
}

namespace events {

// How long a step waits before the next one runs.
struct StepWait {
    enum class Kind { None, Seconds, ClipOf, Now };
    Kind kind = Kind::None;
    float seconds = 0;
    const engine::Handle<engine::AudioSource>* source = nullptr;

    // The next step is left to a per-frame check, a volume or a routine.
    static StepWait none() { return {}; }
    static StepWait after(float s) { return {Kind::Seconds, s, nullptr}; }
    // The length of the clip the source holds when the step has run; a source
    // without a clip waits nothing.
    static StepWait clipOf(const engine::Handle<engine::AudioSource>& s) { return {Kind::ClipOf, 0, &s}; }
    // The next step runs in the same call.
    static StepWait now() { return {Kind::Now, 0, nullptr}; }
};

struct EventStep {
    std::string name;
    int number = -1;  // the event state the step writes first; below 0: none
    std::function<void()> actions;
    std::string next;  // empty: the state is left as the actions set it
    StepWait wait;
};

// A saved event state and the step it resumes, with the visible changes of the
// steps it skips redone first.
struct EventRestore {
    std::vector<int> saved;
    std::function<void()> before;
    std::string state;
};

class RoomEventScript : public engine::Component, public RoomEventService {
public:
    engine::Handle<customrooms::LevelObjectService> lv;  // the room's saved identity
    std::string state;                                    // the step that runs next

    static constexpr const char* kWaitRoutine = "WaitThenRunEventStep";

    // The event state of the room; 0 without a level object.
    int getEventState() const;
    void setEventState(int value);

    // Performs the step named by state; a name no step has does nothing.
    void RunEventStep();
    // Runs the next step after that many seconds of game time.
    void WaitThenRunEventStep(float seconds);
    // Selects the step for a saved event state and runs it; an unknown value
    // leaves the event idle.
    void RestoreEvent(int savedState);

    // A timed step is pending: the culling must keep the room.
    bool eventRunning() const override;

    void start() override { firstActivation(); }
    void describeFields(engine::FieldTable& f) const override;

protected:
    // Takes the clips, then resumes the saved state. Events that choose a
    // variant, or act once per facility, decide here before the restore.
    virtual void firstActivation();
    virtual void assignClips() {}
    virtual std::vector<EventStep> steps() { return {}; }
    virtual std::vector<EventRestore> restores() { return {}; }

    // The active content's sound catalogue; none before the content owner exists.
    const content::GameModSounds* sounds() const;
    // Removes the objects (any may be gone already) and then the script itself.
    void finish(std::initializer_list<engine::GameObject*> objects);

private:
    engine::Routine waitThenRun(float seconds);
};

// The object of a source, or none.
engine::GameObject* objectOf(const engine::Handle<engine::AudioSource>& source);
// Plays the source's clip from its start; nothing without a source.
void play(const engine::Handle<engine::AudioSource>& source);
// Shows or hides the object; nothing without one.
void show(const engine::Handle<engine::GameObject>& object, bool shown = true);

}  // namespace events
