/*
 * Plays one of two events in a room: a victim falling in scripted steps, or a sinkhole that drags
 * the player down and moves them to the pocket dimension. The string state says what is running:
 * the step table moves it along, except in "fall" and "BigDecal", which update() works frame by
 * frame. Activated and Activated2 record which of the two is already taken, and gatherNeighbours()
 * collects them from other rooms before the choice is made.
 */
#include "events/room3.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/providers.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigidbody.hpp"
#include "player/api/player_object.hpp"
#include "player/api/player_services.hpp"
#include "player/health.hpp"
#include "save/api/save_services.hpp"
#include "world/culling/enable_disable.hpp"
#include "world/room_templates.hpp"

namespace events {

using content::LoadFiles;

void room3::assignClips() {
    const content::GameModSounds* s = sounds();
    if (!s) return;
    // Same order as the names in script(), and steps() relies on it too. A further source needs an
    // entry in both lists.
    const std::array clips{LoadFiles::GetClip(s->DecaySFX, "Decay2"), LoadFiles::GetClip(s->HorrorSFX, "Horror0"), s->BodyFall,
                           s->SinkholeFall};
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (sources[i]) sources[i]->setClip(clips[i]);
}

void room3::gatherNeighbours() {
    for (room3* other : world().findObjectsOfType<room3>()) {
        Activated |= other->Activated;
        Activated2 |= other->Activated2;
    }
    // The rooms of this one's own name: a generic three-way room compares itself with its kind.
    const std::string& kind = lv ? lv->getObjectID() : gameObject().name();
    for (customrooms::LevelObjectService* other : world().findObjectsOfType<customrooms::LevelObjectService>()) {
        // This room is left out, as its own state of 0 would set Activated2 before the choice.
        if (other == lv.get() || other->getObjectID() != kind) continue;
        if (other->getEventState() == 0) Activated2 = true;
        if (other->getEventState() >= 1) Activated = true;
    }
}

// Clips go in first, because the first step plays one and waits for its length. A room with no
// saved state then goes by the flags: neither set draws evenly between the two events, Activated2
// alone gives the falling victim, Activated alone gives the sinkhole, and both remove the event
// object.
void room3::firstActivation() {
    assignClips();
    gatherNeighbours();
    if (getEventState() != 0) {
        RestoreEvent(getEventState());
    } else if (!Activated && !Activated2) {
        if (world().random().range(0, 2) == 0) {
            state = "start";
            RunEventStep();
            Activated = true;
        } else {
            ShowBigDecal();
        }
    } else if (Activated2 && !Activated) {
        state = "start";
        RunEventStep();
        Activated = true;
    } else if (Activated && !Activated2) {
        ShowBigDecal();
    } else {
        world().destroy(gameObject());
    }
    playerObject = player::playerObject(world());
}

void room3::ShowBigDecal() {
    setEventState(kSinkhole);
    Activated2 = true;
    show(bigDecal);
    // The falling scene's parts go, but sources[3] stays because sinkhole() plays it.
    for (engine::GameObject* o : {decal.get(), victim.get(), objectOf(sources[0]), objectOf(sources[1]), objectOf(sources[2])})
        if (o) world().destroy(*o);
    state = "BigDecal";
}

// Each row holds a state name, the number saved for it, its action, the next state and the wait
// before it. "fall" has no row: update() lowers the victim and sets "falled" itself. The numbers
// must agree with those in restores().
std::vector<EventStep> room3::steps() {
    return {
        {"start", 2, [this] { play(sources[0]); }, "106", StepWait::clipOf(sources[0])},
        {"106", 3, [this] { play(sources[1]); }, "fall", StepWait::none()},
        {"falled", 4, [this] { play(sources[2]); }, "endEvent", StepWait::after(6.5f)},
        {"endEvent", kFinished,
         [this] {
             for (engine::GameObject* o : {lastPoint.get(), objectOf(sources[0]), objectOf(sources[1]), objectOf(sources[2]),
                                           objectOf(sources[3])})
                 if (o) world().destroy(*o);
         },
         "", StepWait::none()},
    };
}

std::vector<EventRestore> room3::restores() {
    // Needs lastPoint, which the "endEvent" step destroys, so it has to run before that step does.
    auto victimDown = [this] {
        if (victim && lastPoint) victim->transform().setPosition(lastPoint->transform().position());
    };
    return {
        {{kSinkhole}, [this] { ShowBigDecal(); }, "BigDecal"},
        {{2}, [this] { Activated = true; }, "start"},
        {{3}, nullptr, "106"},
        {{4}, victimDown, "falled"},
        {{kFinished}, victimDown, "endEvent"},
    };
}

void room3::update() {
    const float dt = world().time().deltaTime;
    if (state == "fall" && victim && lastPoint) {
        engine::Transform& v = victim->transform();
        const engine::Vec3 bottom = lastPoint->transform().position();
        v.setPosition(engine::moveTowards(v.position(), bottom, kVictimSpeed * dt));
        // The exact zero is reached because moveTowards stops on its target and doesn't overshoot.
        if (engine::distance(v.position(), bottom) == 0) {
            state = "falled";
            // The step plays the body fall itself: started twice in one frame, it is heard once.
            RunEventStep();
        }
    } else if (state == "BigDecal") {
        sinkhole(dt);
    }
}

void room3::FreezePlayer(bool frozen) {
    if (!playerObject) return;
    if (auto* body = playerObject->getComponent<engine::Rigidbody>()) frozen ? body->sleep() : body->wakeUp();
    // With the controller off, it doesn't work against the positions sinkhole() sets.
    if (auto* controller = playerObject->getComponent<engine::CharacterController>()) controller->setEnabled(!frozen);
}

void room3::sinkhole(float dt) {
    if (!playerObject || !bigDecal || !bigDecalPoint) return;
    engine::Transform& p = playerObject->transform();
    const engine::Vec3 bottom = bigDecalPoint->transform().position();
    // Two tests, so that a player drawn away from the decal is still held once close to the
    // bottom.
    const bool near = engine::distance(p.position(), bigDecal->transform().position()) <= kNear ||
                      engine::distance(p.position(), bottom) <= kNear;
    if (near) {
        if (!sinkholeStarted) {
            play(sources[3]);
            sinkholeStarted = true;
        }
        p.setPosition(engine::moveTowards(p.position(), bottom, kPullSpeed * dt));
        FreezePlayer(true);
    }
    // Nothing here ends the event: state stays "BigDecal", so a player who returns is pulled in
    // again, without the sound because sinkholeStarted stays true.
    if (engine::distance(p.position(), bottom) <= kBottom) transfer();
}

void room3::transfer() {
    engine::World& w = world();
    if (auto* blink = engine::findProvider<player::BlinkService>(w)) blink->EnableBlackScreenForTime(kTransferBlackout);
    if (auto* blur = engine::findProvider<player::MotionBlurService>(w)) blur->InPD();
    // The dimension is far from every room, so the culling has it switched off: it is looked up even so.
    if (engine::GameObject* dimension = player::pocketRoom(w)) {
        const engine::Vec3 at = dimension->transform().position();
        playerObject->transform().setPosition({at.x, at.y + kAboveTheDimension, at.z});
    }
    // As the old creature's catch does: the dimension's wounds apply, and no save is taken inside.
    if (auto* hub = w.findObjectOfType<world::RoomTemplates>()) hub->roomName = player::Health::kPocketRoom;
    if (auto* saving = engine::findProvider<save::SaveLoadService>(w)) saving->setCanSave(false);
    // Comes after the move, so the check is made with the player at the new place; the controller
    // is given back last, once the position is set.
    if (auto* culling = playerObject->getComponent<world::Enable_Disable>()) culling->Check();
    FreezePlayer(false);
}

void room3::describeFields(engine::FieldTable& f) const {
    RoomEventScript::describeFields(f);
    f.add("Activated", &room3::Activated);
    f.add("Activated2", &room3::Activated2);
    f.add("sinkholeStarted", &room3::sinkholeStarted);
}

EventScript room3::script() {
    return {true, [](engine::GameObject& host, engine::GameObject&) {
                auto& r = host.addComponent<room3>();
                r.decal = partOf(host, "Decal");
                r.bigDecal = partOf(host, "BigDecal");
                r.victim = partOf(host, "Victim");
                r.lastPoint = partOf(host, "LastPoint");
                r.bigDecalPoint = partOf(host, "BigDecalPoint");
                const char* names[] = {"Decay", "Horror", "BodyFall", "SinkholeFall"};
                for (std::size_t i = 0; i < r.sources.size(); ++i) r.sources[i] = sourceOf(host, names[i]);
            }};
}

}  // namespace events
