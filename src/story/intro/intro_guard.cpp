/*
 * Runs the escort guard as a set of stages held in flags and in the index i. While needtoexit
 * holds, inTheCell() repeats its demands and finally shuts the player in; once it is cleared,
 * outOfTheCell() waits and then hands over to escort(), which walks the Waypoints by i.
 * documentStages() uses the same i for the document, so the values 4, 5 and 6 mean more than a
 * place on the route. The second guard is set walking from here and reads i to choose its own
 * moves.
 */
#include "story/intro/intro_guard.hpp"

#include "content/lookup/load_files.hpp"
#include "devices/player_sound.hpp"
#include "devices/scripted_triggers.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "player/api/player_services.hpp"
#include "story/facing.hpp"
#include "story/intro/gunfire.hpp"
#include "story/intro/intro_door.hpp"
#include "story/intro/intro_guard2.hpp"

namespace story {

namespace {

void fill(std::vector<engine::AudioClipPtr>& list, const std::vector<engine::AudioClipPtr>& from,
          std::initializer_list<const char*> names) {
    list.clear();
    for (const char* name : names) list.push_back(content::LoadFiles::GetClip(from, name));
}

}  // namespace

void IntroGuard::start() {
    engine::World& w = world();
    anid = gameObject().getComponentInChildren<engine::Animation>();
    agent = gameObject().getComponent<engine::NavMeshAgent>();
    if (anid) {
        for (const auto& clip : {walk, idle, paperShow, paperHide, shoot})
            if (clip) anid->addClip(clip);
        if (auto* s = idle ? anid->state(idle->name) : nullptr) s->wrapMode = engine::WrapMode::Loop;
        if (auto* s = walk ? anid->state(walk->name) : nullptr) s->wrapMode = engine::WrapMode::Loop;
    }
    // The clips have to be added first, because the cross-fade asks for them by name.
    crossFadeTo(idle, 0);
    if (const content::GameModSounds* sounds = devices::activeSounds(w)) {
        const auto& lines = sounds->UlgrinGuard;
        ExitCell = content::LoadFiles::GetClip(lines, "ExitCell");
        fill(CellGas, lines, {"CellGas1", "CellGas2"});
        fill(Done, lines, {"EscortDone1", "EscortDone2", "EscortDone3", "EscortDone4", "EscortDone5"});
        fill(afterExit, lines, {"Escort1", "Escort2"});
        fill(WaitForExit, lines, {"ExitCellRefuse1", "ExitCellRefuse2"});
        Conversations = sounds->GuardConversations;
        shootClip = sounds->GunshotSFX;
    }
    player = w.findWithTag("Player");
}

void IntroGuard::update() {
    const float dt = world().time().deltaTime;
    // Goes first so that index 4, reached by escort() in the frame before, ends the walk before
    // escort() can run again.
    documentStages();
    if (gotowaypoints) {
        escort(dt);
        return;
    }
    if (needtoexit) inTheCell(dt);
    else outOfTheCell(dt);
    if (i >= kDocumentShown)
        if (engine::Transform* m = model()) turnToward(*m, engine::Quat::euler(0, 270, 0), dt);
}

void IntroGuard::documentStages() {
    // An empty handle after the document was shown is read as the document having been taken.
    // Moving i on to 6 makes this happen once.
    if (i == kDocumentShown && !doc173) {
        if (anid && paperHide) {
            anid->clip = paperHide;
            anid->play();
        }
        if (ddd) ddd->guardhere = true;
        i = kDocumentTaken;
    } else if (i == kDocumentStop) {
        if (agent) agent->setIsStopped(true);
        crossFadeTo(paperShow, 1.5f);
        if (const auto* line = randomOf(Done)) playOnce(*line);
        gotowaypoints = false;
        // Keeps the countdown in outOfTheCell() from starting the walk again. At this size a float
        // cannot even register a frame's step of 0.02 s, so the value stays put.
        tim = 9999999;
        if (doc173) doc173->setActive(true);
        i = kDocumentShown;
    }
}

void IntroGuard::escort(float dt) {
    if (!player) return;
    engine::Transform* m = model();
    const engine::Vec3 here = transform().position();
    const engine::Vec3 them = player->transform().position();
    const float d = engine::distance(them, here);
    if (d <= kKeepUp) {
        if (agent) agent->setIsStopped(false);
        crossFadeTo(walk, 0.5f);
        if (i >= static_cast<int>(Waypoints.size()) || !Waypoints[static_cast<std::size_t>(i)]) return;
        const engine::Vec3 way = Waypoints[static_cast<std::size_t>(i)]->transform().position();
        if (m) turnTowardLevel(*m, way, dt);
        // Each arrival sends the agent to the next waypoint; the first destination comes from
        // outOfTheCell(). On the last arrival i equals the size of the list, and the check above
        // then returns early.
        if (engine::distance(here, way) <= kArrived) {
            ++i;
            if (i < static_cast<int>(Waypoints.size()) && Waypoints[static_cast<std::size_t>(i)] && agent)
                agent->setDestination(Waypoints[static_cast<std::size_t>(i)]->transform().position());
        }
        return;
    }
    // With no second guard g equals d, so the test below always holds and the guard waits without
    // shooting.
    const float g = guard2 ? engine::distance(them, guard2->transform().position()) : d;
    if (m) turnTowardLevel(*m, them, dt);
    if (agent) agent->setIsStopped(true);
    // A player at d = 10 and g = 12 is waited for, since 10 > 8. At d = 10 and g = 15 the test
    // fails, 10 > 11, and the guard shoots.
    if (d > g - kRunOff) {
        crossFadeTo(idle, 0.5f);
        return;
    }
    // The current clip marks the chain as begun; while it stays shoot, later frames schedule
    // nothing more.
    if (anid && shoot && anid->clip != shoot) {
        anid->crossFade(shoot->name, 0.5f);
        invoke("ShootPlayer", kFirstShot);
        anid->clip = shoot;
    }
}

void IntroGuard::inTheCell(float dt) {
    timer -= dt;
    // With two refusal lines, the first is said at 20 s and the second at 30 s, each erased once
    // said so that it is not repeated. The timer is set again even after the last one, so the gas
    // follows at 40 s and not in the same frame. With no lines loaded the gas comes at 30 s.
    if (timer <= 0 && !refusalsDone) {
        if (!WaitForExit.empty()) {
            const auto at = static_cast<std::ptrdiff_t>(world().random().range(0, static_cast<int>(WaitForExit.size())));
            say(WaitForExit[static_cast<std::size_t>(at)]);
            WaitForExit.erase(WaitForExit.begin() + at);
        }
        timer = kRefuseAgain;
        if (WaitForExit.empty()) refusalsDone = true;
    }
    if (refusalsDone && timer <= 0) {
        if (!timepl) {
            if (const auto* line = randomOf(CellGas)) playOnce(*line);
            if (smoke) smoke->setActive(true);
            timepl = true;
        }
        if (intDoor) {
            // The flags are set before Close(), which plays its sound only if needtoclose is
            // already true. This block repeats every frame from here on, and the door's own flag
            // keeps the sound to one.
            intDoor->needtoopen = false;
            intDoor->needtoclose = true;
            intDoor->Close();
        }
    }
}

void IntroGuard::outOfTheCell(float dt) {
    if (!playedn) {
        if (const auto* line = randomOf(afterExit)) say(*line);
        playedn = true;
    }
    // tim starts at 9, so the walk begins about 9 s after the exit line above.
    tim -= dt;
    if (tim > 0) return;
    if (agent && i < static_cast<int>(Waypoints.size()) && Waypoints[static_cast<std::size_t>(i)])
        agent->setDestination(Waypoints[static_cast<std::size_t>(i)]->transform().position());
    if (guard2) guard2->gotowaypoints = true;
    gotowaypoints = true;
}

void IntroGuard::ExitFromCell() { say(ExitCell); }

void IntroGuard::ShootPlayer() {
    engine::World& w = world();
    player::HealthService* health = livingTarget(w);
    // Returning without a new invoke is what ends the chain.
    if (!health) return;
    shootPlayerOnce(w, *health, CommunicationSource.get(), shootClip, kShotDamage);
    invoke("ShootPlayer", kShotEvery);
}

void IntroGuard::Comm() {
    if (talked) return;
    const int n = world().random().range(1, 5);
    // Both guards get the same number so that their halves match: for 3, this one looks for
    // Conversation3a and the other for Conversation3b.
    if (guard2) guard2->Comm(n);
    const std::string line = "Conversation" + std::to_string(n) + "a";
    for (const engine::AudioClipPtr& clip : Conversations)
        if (clip && clip->name.find(line) != std::string::npos) say(clip);
    talked = true;
}

void IntroGuard::crossFadeTo(const engine::AnimationClipPtr& clip, float fade) {
    // A missing model or clip leaves the current animation, and the clip that the firing check
    // reads, unchanged.
    if (!anid || !clip) return;
    anid->clip = clip;
    anid->crossFade(clip->name, fade);
}

// Replaces what the source is playing, whereas playOnce() sounds over it.
void IntroGuard::say(const engine::AudioClipPtr& clip) {
    if (!CommunicationSource) return;
    CommunicationSource->setClip(clip);
    CommunicationSource->play();
}

void IntroGuard::playOnce(const engine::AudioClipPtr& clip) {
    if (CommunicationSource && clip) CommunicationSource->playOneShot(clip);
}

const engine::AudioClipPtr* IntroGuard::randomOf(const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[static_cast<std::size_t>(world().random().range(0, static_cast<int>(clips.size())))];
}

// Turns go to the object that holds the Animation, while distances are measured from the
// component's own transform.
engine::Transform* IntroGuard::model() const { return anid ? &anid->transform() : nullptr; }

void IntroGuard::describeMethods(engine::MethodTable& m) const {
    engine::Component::describeMethods(m);
    m.add("ShootPlayer", &IntroGuard::ShootPlayer);
}

}  // namespace story
