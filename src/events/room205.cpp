/*
 * Drives a chamber's scene as a state machine whose step is kept in the level object, so that
 * start() can rebuild the scene from it. CycleTick() runs every half second, advances the timer
 * and requests the next step when its time has come. update() answers a request with a one-second
 * flicker of the light, stores the step and ticks at once to show it. In the cycle, odd steps up
 * to 11 change the figures and pass straight to the even step that waits. A player's entry leaves
 * the cycle for two closing states, the second of which deals damage.
 */
#include "events/room205.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "devices/door_script.hpp"
#include "devices/player_sound.hpp"
#include "engine/anim/animation.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/providers.hpp"
#include "engine/render/render_settings.hpp"
#include "events/chamber_parts.hpp"
#include "frontend/api/frontend_services.hpp"
#include "player/api/player_services.hpp"
#include "world/triggers/player_tag.hpp"

namespace events {
namespace {

// These indices must match the order in which script() fills Objects. Index 2 is an empty slot
// that keeps the demons at 3 to 5.
constexpr std::size_t kDoor = 0, kLight = 1, kDemon1 = 3, kDemon2 = 4, kDemon3 = 5, kWoman = 6;

}  // namespace

// The name must be the same string that invoke() and cancelInvoke() are given.
void room205::describeMethods(engine::MethodTable& m) const { m.add("CycleTick", &room205::CycleTick); }

// Without a level object the state reads as 0, and store() drops what it is given.
int room205::state() const { return lo ? lo->getEventState() : 0; }

void room205::store(int value) {
    if (lo) lo->setEventState(value);
}

engine::GameObject* room205::object(std::size_t i) const { return i < Objects.size() ? Objects[i].get() : nullptr; }

void room205::showFigure(std::size_t i, bool shown) {
    if (engine::GameObject* o = object(i)) o->setActive(shown);
}

// Makes the clip the current one and fades to it over no time, so the pose changes at once. A
// figure that is missing or has no animation is passed over.
void room205::switchTo(std::size_t figure, const char* clip) {
    engine::GameObject* o = object(figure);
    auto* anim = o ? o->getComponent<engine::Animation>() : nullptr;
    if (!anim) return;
    anim->clip = anim->getClip(clip);
    anim->crossFade(clip, 0);
}

void room205::setSpeed(std::size_t figure, const char* clip, float speed) {
    engine::GameObject* o = object(figure);
    if (auto* anim = o ? o->getComponent<engine::Animation>() : nullptr)
        if (engine::AnimationState* s = anim->state(clip)) s->speed = speed;
}

void room205::play(const char* part) {
    if (const content::GameModSounds* s = devices::activeSounds(world()))
        devices::playOnPlayer(world(), content::LoadFiles::GetClip(s->ZEV205, part));
}

// CycleTick() schedules its own next run, so the pending one is cancelled first. Otherwise two
// chains would run side by side and the timer would advance at double speed.
void room205::runTickNow() {
    cancelInvoke("CycleTick");
    CycleTick();
}

// The chamber's figures are seen by their shadows: the scene's shadows are on
// while it is active, off again once it is not.
void room205::onEnable() {
    runTickNow();
    if (auto* render = world().system<engine::RenderSettings>()) {
        render->shadows = engine::ShadowKinds::All;
        render->shadowDistance = kShadowDistance;
    }
}

void room205::onDisable() {
    cancelInvoke("CycleTick");
    if (auto* render = world().system<engine::RenderSettings>()) {
        render->shadows = engine::ShadowKinds::Off;
        render->shadowDistance = 0;
    }
}

// Finds the door if none is set, then rebuilds the scene from the stored step. Figures come back
// by threshold: step 10 shows the woman, the third demon and the second, but not the first.
void room205::start() {
    if (!Objects.empty() && !object(kDoor) && doorPoint)
        if (devices::DoorScript* door = nearestDoor(world(), doorPoint.get())) Objects[kDoor] = &door->gameObject();
    if (state() == 0) {
        if (auto* achievements = engine::findProvider<frontend::AchievementsService>(world())) achievements->GetAchievement("205");
        store(1);
    }
    const int s = state();
    if (s <= kLastCycleState) {
        if (s >= 1) showFigure(kWoman);
        if (s >= 7) showFigure(kDemon3);
        if (s >= 9) showFigure(kDemon2);
        if (s >= 11) showFigure(kDemon1);
    }
    // The waiting steps set the timer to the time at which they began, because the timer itself is
    // not in the stored state. Step 8 resumes at 40 and is due to end past 60, so it is played
    // over its full 20 seconds.
    switch (s) {
        case 2: EventState2 = 0; switchTo(kWoman, "woman_provocative_pose3"); break;
        case 4: EventState2 = 20; switchTo(kWoman, "woman_provocative_pose2"); break;
        case 6: EventState2 = 30; switchTo(kWoman, "woman_provocative_pose1"); break;
        case 8:
            EventState2 = 40;
            switchTo(kWoman, "woman_provocative_pose1");
            switchTo(kDemon3, "dem_hips_tho");
            break;
        case 10:
            EventState2 = 60;
            switchTo(kWoman, "woman_provocative_pose1");
            switchTo(kDemon2, "demon2_idle01");
            switchTo(kDemon3, "demon3_idle01");
            break;
        case 12:
            EventState2 = 80;
            switchTo(kWoman, "woman_provocative_pose1");
            switchTo(kDemon1, "demon1_idle_01");
            switchTo(kDemon2, "demon2_idle01");
            switchTo(kDemon3, "demon3_idle01");
            break;
        default: break;
    }
}

void room205::flipDoor() {
    engine::GameObject* o = object(kDoor);
    if (auto* door = o ? o->getComponent<devices::DoorScript>() : nullptr) door->opened = !door->opened;
}

void room205::CycleTick() {
    // Returning before invoke() ends the chain; onEnable() starts it again.
    if (!gameObject().activeInHierarchy()) return;
    EventState2 += kTick;
    invoke("CycleTick", kTick);
    engine::World& w = world();
    const int s = state();
    // The door may flip from step 8, when the first demon is in, and keeps doing so in step 13.
    // The two closing states lie above the range.
    if (s >= 8 && s <= kLastCycleState && w.random().range(0, 10) == 1) flipDoor();
    // Ticks go on during the flicker, so the nextState test keeps a request from being made again
    // and its sound from playing twice. In step 2 the timer at 20 is not yet past the limit; at
    // 20.5 step 3 is requested, update() stores it a second later, and the tick that follows sets
    // the pose and stores 4.
    auto request = [&](float after, int next, bool horror) {
        if (EventState2 > after && nextState != next) {
            nextState = next;
            if (horror) play("Horror");
        }
    };
    switch (s) {
        case 1:
            showFigure(kDemon3, false);
            showFigure(kDemon2, false);
            showFigure(kDemon1, false);
            showFigure(kWoman);
            switchTo(kWoman, "woman_provocative_pose3");
            store(2);
            break;
        case 2: request(20, 3, false); break;
        case 3: switchTo(kWoman, "woman_provocative_pose2"); store(4); break;
        case 4: request(30, 5, false); break;
        case 5: switchTo(kWoman, "woman_provocative_pose1"); store(6); break;
        case 6: request(40, 7, true); break;
        case 7: showFigure(kDemon3); switchTo(kDemon3, "dem_hips_tho"); store(8); break;
        case 8: request(60, 9, true); break;
        case 9:
            showFigure(kDemon2);
            switchTo(kDemon2, "demon2_idle01");
            switchTo(kDemon3, "demon3_idle01");
            store(10);
            break;
        case 10: request(80, 11, true); break;
        case 11:
            showFigure(kDemon1);
            switchTo(kDemon1, "demon1_idle_01");
            switchTo(kDemon2, "demon2_idle01");
            switchTo(kDemon3, "demon3_idle01");
            store(12);
            break;
        case 12: request(85, 13, false); break;
        // Step 13 requests nothing and is the cycle's last: the same poses are set again at each
        // tick until a player walks in.
        case 13:
            switchTo(kWoman, "woman_abuse_pose");
            setSpeed(kDemon1, "demon1_abuseloop", 0.2f);
            setSpeed(kDemon2, "demon2_abuse_loop", 0.2f);
            setSpeed(kDemon3, "demon3_abuse_loop", 0.2f);
            switchTo(kDemon1, "demon1_abuseloop");
            switchTo(kDemon2, "demon2_abuse_loop");
            switchTo(kDemon3, "demon3_abuse_loop");
            break;
        case kEntered:
            // The entry set the timer to 0, so with half-second ticks the figures and the light go
            // at about 7.5. Strikes begin with the tick after that.
            if (EventState2 > 7) {
                for (std::size_t i : {kLight, kDemon3, kDemon2, kDemon1, kWoman}) showFigure(i, false);
                store(kDark);
            }
            break;
        case kDark: strike(); break;
        default: break;
    }
}

void room205::onTriggerExit(engine::Collider& other) {
    if (world::isPlayer(other)) playerInside_ = false;
}

// Called at each tick in the dark. Every blow adds 0.4 to 0.8 to the injuries and the player dies
// once they pass 5: from none, with nothing else changing them, that takes 7 to 13 blows.
void room205::strike() {
    // The dark strikes whoever is in the chamber, not a player anywhere in the facility.
    if (!playerInside_) return;
    engine::World& w = world();
    auto* health = engine::findProvider<player::HealthService>(w);
    if (!health || health->getBloodloss() >= 100) return;
    if (w.random().range(0, 3) != 1) return;
    health->setDeathMSG(kDeathText);
    health->setInjuries(health->getInjuries() + w.random().range(0.4f, 0.8f));
    // The sound is entry 2 or 3 of the list, hence the test for more than three entries.
    if (const content::GameModSounds* s = devices::activeSounds(w); s && s->DamageSFX.size() > 3)
        devices::playOnPlayer(w, s->DamageSFX[w.random().range(0, 2) == 0 ? 2 : 3]);
    if (health->getInjuries() > 5) health->ChangeHealth(9999999, kDeathText);
}

// Does nothing until CycleTick() has set nextState; 0 means that no step is waiting. The light is
// switched at random each frame for a second and then left on, whatever the last draw was.
void room205::update() {
    if (nextState == 0) return;
    if (EventState3 < 1) {
        EventState3 += world().time().deltaTime;
        showFigure(kLight, world().random().range(0, 4) != 1);
        return;
    }
    showFigure(kLight);
    // An entry during the flicker stays an entry: the cycle is over.
    if (state() != kEntered && state() != kDark) store(nextState);
    EventState3 = 0;
    nextState = 0;
    // The new step is odd or 13, and its figures are set by the tick, so it runs now instead of up
    // to half a second later.
    runTickNow();
}

// Presence is noted before the state is checked, since strike() needs it on later visits too. The
// rest happens on the entry that ends the cycle: all three demons are shown, even those whose step
// had not come.
void room205::onTriggerEnter(engine::Collider& other) {
    if (!world::isPlayer(other)) return;
    playerInside_ = true;
    if (state() > kLastCycleState) return;
    if (engine::GameObject* o = object(kDoor))
        if (auto* door = o->getComponent<devices::DoorScript>()) door->opened = false;
    showFigure(kDemon3);
    showFigure(kDemon2);
    showFigure(kDemon1);
    showFigure(kWoman, false);
    setSpeed(kDemon1, "demon1_door", 0.4f);
    setSpeed(kDemon2, "demon2_door", 0.4f);
    setSpeed(kDemon3, "demon3_door", 0.4f);
    switchTo(kDemon1, "demon1_door");
    switchTo(kDemon2, "demon2_door");
    switchTo(kDemon3, "demon3_door");
    play("Enter");
    // The timer now counts the wait before the dark, so it has to start again from 0.
    EventState2 = 0;
    store(kEntered);
}

EventScript room205::script() {
    return {false, [](engine::GameObject& host, engine::GameObject& room) {
                auto& chamber = host.addComponent<room205>();
                chamber.lo = room.getComponent<customrooms::LevelObjectService>();
                chamber.doorPoint = partOf(host, "DoorPoint");
                engine::Transform* lamp = room.transform().find("Lamp");
                // The door's slot stays empty here and is filled by start(). The figures are
                // appended behind these three entries, so the cast below must keep its order.
                chamber.Objects = {nullptr, lamp ? &lamp->gameObject() : nullptr, nullptr};
                struct Cast {
                    const char* name;
                    std::vector<const char*> clips;
                };
                for (const Cast& c : {Cast{"Demon1", {"demon1_idle_01", "demon1_abuseloop", "demon1_door"}},
                                      Cast{"Demon2", {"demon2_idle01", "demon2_abuse_loop", "demon2_door"}},
                                      Cast{"Demon3", {"dem_hips_tho", "demon3_idle01", "demon3_abuse_loop", "demon3_door"}},
                                      Cast{"Woman", {"woman_provocative_pose3", "woman_provocative_pose2", "woman_provocative_pose1",
                                                     "woman_abuse_pose"}}}) {
                    Figure f = figureOf(host, c.name);
                    if (f.root) {
                        float seconds = 1.2f;
                        // Each clip is 0.3 longer than the one before, starting at 1.5: a figure
                        // with four clips gets 1.5, 1.8, 2.1 and 2.4. The names must match those
                        // given to switchTo() and setSpeed().
                        for (const char* clip : c.clips) f.animation->addClip(swayClip(clip, seconds += 0.3f, f.stand));
                    }
                    // Added even when the figure is missing, so that the ones after it keep their
                    // indices.
                    chamber.Objects.emplace_back(f.root);
                }
            }};
}

}  // namespace events
