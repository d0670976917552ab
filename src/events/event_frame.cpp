/*
 * Runs a room's event as a chain of named steps. Starting the script takes the clips, reads the
 * room's saved number and lets RestoreEvent() pick the step to resume. RunEventStep() performs
 * that step, moves state on, and then waits, goes straight on, or leaves the next call to the
 * subclass. The number is kept in the level object, while state only names the step to run next.
 */
#include "events/event_frame.hpp"

#include <algorithm>

#include "devices/player_sound.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/world.hpp"

namespace events {

int RoomEventScript::getEventState() const { return lv ? lv->getEventState() : 0; }

void RoomEventScript::setEventState(int value) {
    if (lv) lv->setEventState(value);
}

void RoomEventScript::firstActivation() {
    assignClips();
    RestoreEvent(getEventState());
}

void RoomEventScript::RunEventStep() {
    for (EventStep& step : steps()) {
        if (step.name != state) continue;
        if (step.number >= 0) setEventState(step.number);
        if (step.actions) step.actions();
        // state moves on before the wait begins, so the next RunEventStep() finds the following
        // step. Set after the switch, it would make a Now step call itself without end.
        if (!step.next.empty()) state = step.next;
        switch (step.wait.kind) {
            case StepWait::Kind::None: break;
            case StepWait::Kind::Seconds: WaitThenRunEventStep(step.wait.seconds); break;
            case StepWait::Kind::ClipOf: {
                // A missing clip waits nothing: the scene goes on silently.
                engine::AudioSource* source = step.wait.source->get();
                // Read after the actions, so a clip they have just set on the source decides the
                // wait.
                WaitThenRunEventStep(source && source->clip() ? source->clip()->length() : 0);
                break;
            }
            case StepWait::Kind::Now: RunEventStep(); break;
        }
        return;
    }
}

// The routine name is the one eventRunning() asks for; under another name a pending step would go
// unnoticed.
void RoomEventScript::WaitThenRunEventStep(float seconds) { startRoutine(kWaitRoutine, waitThenRun(seconds)); }

engine::Routine RoomEventScript::waitThenRun(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    RunEventStep();
}

// The first entry listing the number wins. With entries for {0} and {2, 3}, a saved 3 runs the
// second entry's before, takes its state and runs that step, which writes its own number again if
// it has one.
void RoomEventScript::RestoreEvent(int savedState) {
    for (EventRestore& restore : restores()) {
        if (std::find(restore.saved.begin(), restore.saved.end(), savedState) == restore.saved.end()) continue;
        if (restore.before) restore.before();
        state = restore.state;
        RunEventStep();
        return;
    }
}

bool RoomEventScript::eventRunning() const { return isRoutineRunning(kWaitRoutine); }

void RoomEventScript::describeFields(engine::FieldTable& f) const {
    f.add("state", &RoomEventScript::state);
    f.add("EventState", &RoomEventScript::getEventState, &RoomEventScript::setEventState);
}

const content::GameModSounds* RoomEventScript::sounds() const { return devices::activeSounds(world()); }

void RoomEventScript::finish(std::initializer_list<engine::GameObject*> objects) {
    for (engine::GameObject* o : objects)
        if (o) world().destroy(*o);
    world().destroy(*this);
}

engine::GameObject* objectOf(const engine::Handle<engine::AudioSource>& source) {
    return source ? &source->gameObject() : nullptr;
}

void play(const engine::Handle<engine::AudioSource>& source) {
    if (source) source->play();
}

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace events
