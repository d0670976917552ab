/*
 * Plays a scene in which two figures walk between marked points, as a machine of numbered steps.
 * setStep only records a step, in the field and in the event state; runStep does the work of
 * entering it, so callers pair the two where a step has such work. update drives the walks of
 * steps 1 to 3, and a timed routine leads from kLive to kFinished. firstActivation chooses where
 * to begin from the stored state.
 */
#include "events/endroom.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"

namespace events {

void endroom::setStep(int value) {
    step = value;
    setEventState(value);
}

void endroom::firstActivation() {
    if (const content::GameModSounds* s = sounds(); s && sound) sound->setClip(s->end_room_Janitor);
    step = getEventState();
    if (step == kFinished) {
        // Finished for good: the last live seconds are not played again at every load.
        setStep(kFinished);
    } else if (step != 0) {
        // A run cut short comes back as its last live seconds; the walks are not replayed.
        setStep(kLive);
    } else {
        const std::string& kind = lv ? lv->getObjectID() : gameObject().name();
        // The scene plays for one object of a kind: if another with the same id has already
        // reached kLive, this one goes straight to kFinished.
        for (customrooms::LevelObjectService* other : world().findObjectsOfType<customrooms::LevelObjectService>())
            if (other != lv.get() && other->getObjectID() == kind && other->getEventState() >= kLive) {
                setStep(kFinished);
                break;
            }
    }
    runStep();
}

void endroom::runStep() {
    switch (step) {
        case 0:
            play(sound);
            setStep(1);
            return;
        case 2:
            if (zev106)
                if (auto* anim = zev106->getComponent<engine::Animation>()) anim->play();
            return;
        case kLive:
            show(Trigger);
            startRoutine(FinishEventLater());
            return;
        case kFinished: finish({zev106.get(), Janitor.get(), objectOf(sound), Trigger.get()}); return;
        default: return;
    }
}

// The wait is not stored, so an event restored at kLive waits the full kLiveSeconds again.
engine::Routine endroom::FinishEventLater() {
    co_await engine::WaitForSeconds{kLiveSeconds};
    show(Trigger, false);
    setStep(kFinished);
    runStep();
}

// Moves one frame's distance and tells whether the target is within kReached. A missing figure or
// point counts as not arrived, so the step holds.
bool endroom::walk(const engine::Handle<engine::GameObject>& who, const engine::Handle<engine::GameObject>& to) {
    if (!who || !to) return false;
    engine::Transform& t = who->transform();
    const engine::Vec3 target = to->transform().position();
    t.setPosition(engine::moveTowards(t.position(), target, kSpeed * world().time().deltaTime));
    return engine::distance(t.position(), target) < kReached;
}

void endroom::update() {
    switch (step) {
        case 1:
            if (walk(Janitor, points[0])) {
                setStep(2);
                runStep();
            }
            return;
        case 2:
            // Step 3 has no entry work, so runStep is not needed.
            if (walk(zev106, points[1])) setStep(3);
            return;
        case 3:
            // Both head for the same point, but only the Janitor's arrival moves the scene on.
            walk(zev106, points[2]);
            if (walk(Janitor, points[2])) {
                setStep(kLive);
                runStep();
            }
            return;
        default: return;
    }
}

void endroom::describeFields(engine::FieldTable& f) const {
    RoomEventScript::describeFields(f);
    f.add("step", &endroom::step);
}

EventScript endroom::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& e = host.addComponent<endroom>();
                e.Janitor = partOf(host, "Janitor");
                e.zev106 = partOf(host, "106");
                e.Trigger = partOf(host, "Trigger");
                // The order matters, as update picks points by index: 0 for the Janitor, 1 for
                // zev106, 2 for both.
                e.points = {partOf(host, "JanitorSpot"), partOf(host, "CreatureSpot"), partOf(host, "EndPoint")};
                e.sound = sourceOf(host, "JanitorSound");
            }};
}

}  // namespace events
