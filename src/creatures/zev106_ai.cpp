/*
 * Takes a creature through dormancy, a countdown, a rise beneath the player and a walk at them.
 * AiTick counts the first two in one-second ticks, with waitTime and then timer; riseBeneathPlayer
 * sets gotoplayer, and from there update works frame by frame until stop sends the creature back
 * to dormancy. ZEV106Room writes captured, timing, gotoplayer and waitTime directly, so these
 * fields must keep their meaning for it too.
 */
#include "creatures/zev106_ai.hpp"

#include "engine/core/fields.hpp"

#include "content/lookup/game_mod_sounds.hpp"
#include "content/lookup/load_files.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "player/api/player_services.hpp"
#include "save/api/save_services.hpp"
#include "world/room_names.hpp"
#include "world/room_templates.hpp"

namespace creatures {

using content::LoadFiles;

void ZEV106AI::describeMethods(engine::MethodTable& m) const { m.add("AiTick", &ZEV106AI::AiTick); }

// The range leaves out its upper bound, hence the + 1. At one tick a second, 360 to 449 ticks is 6
// minutes to just under 7 and a half.
int ZEV106AI::drawDormancy() { return world().random().range(kDormantFrom, kDormantTo + 1); }

void ZEV106AI::start() {
    if (const content::GameModSounds* sounds = soundCatalogue(world())) {
        sound = LoadFiles::GetClip(sounds->Music, "106");
        killed = LoadFiles::GetClip(sounds->DamageSFX, "Damage2");
        if (breath) breath->setClip(sounds->OldManBreathingSFX);
    }
    if (breath) breath->play();
    // This doesn't end start: the rest of the setup still runs, so that a later release finds the
    // creature ready.
    if (captured) setEnabled(false);
    // A loader that came first has given the dormancy already; drawing again would lose it.
    if (!restoredDormancy_) waitTime = drawDormancy();
    anim = gameObject().getComponent<engine::Animation>();
    aud = gameObject().getComponent<engine::AudioSource>();
    speed = kWalkSpeed;
    scale = kScale;
    transform().setLocalScale({scale, scale, scale});
    startRoutine("FindPlayerRoutine", FindPlayerRoutine());
    invokeRepeating("AiTick", kTickSeconds, kTickSeconds);
}

void ZEV106AI::setWaitTime(int ticks) {
    waitTime = ticks;
    if (!started()) restoredDormancy_ = true;
}

engine::Routine ZEV106AI::FindPlayerRoutine() {
    co_await engine::WaitForSeconds{kFindPlayerDelay};
    Player = findPlayer(world());
}

// Leaves towalk alone, since riseBeneathPlayer sets it anew for the next rise.
void ZEV106AI::stop() {
    gotoplayer = false;
    if (aud) aud->stop();
    timing = false;
    played = false;
    waitTime = drawDormancy();
    transform().setPosition(kAway);
}

void ZEV106AI::AiTick() {
    engine::World& w = world();
    if (!Player) Player = findPlayer(w);
    if (!captured && !gotoplayer && !timing) {
        played = false;
        // The count goes on below zero in the rooms that keep the creature out, so a wait that ran
        // out there starts the countdown on the first tick after the player leaves.
        --waitTime;
        // On the frame that gives up, walkAtPlayer can start the music after stop has ended it;
        // the next dormant tick silences it here.
        if (aud && aud->isPlaying()) aud->stop();
        auto* hub = w.findObjectOfType<world::RoomTemplates>();
        const std::string room = hub ? hub->roomName : std::string();
        namespace rooms = world::rooms;
        const bool keptOut = room == rooms::kStart || room == rooms::kForest || room == rooms::kOtherDimension;
        if (waitTime <= 0 && !keptOut && !(hub && hub->intro)) {
            timing = true;
            timer = kCountdown;
        }
    }
    if (timing) {
        // The tick that sets timer to 7 already takes it to 6, so the rise comes six ticks later.
        // If timing is set from outside while timer is at 0 or below, the rise comes on the next
        // tick.
        timer -= 1;
        if (timer <= 0) riseBeneathPlayer();
    }
}

void ZEV106AI::riseBeneathPlayer() {
    // Without a player to rise at, the countdown holds until one is found.
    if (!Player) return;
    const engine::Vec3 at = Player->transform().position();
    transform().setPosition(at - engine::Vec3{0, kRiseDepth, 0});
    if (decal) world().instantiate(decal, at, engine::Quat::identity());
    if (anim) {
        anim->clip = anim->getClip(rise);
        anim->play();
    }
    // Time for the rise clip: update holds the walk back until these seconds have run out.
    towalk = kEmerging;
    timing = false;
    gotoplayer = true;
}

void ZEV106AI::update() {
    if (!gotoplayer || !Player) return;
    Dis = engine::distance(transform().position(), Player->transform().position());
    // The rest of this frame still runs, from the far position.
    if (Dis > kGiveUpFrom) stop();
    const float dt = world().time().deltaTime;
    // Counted in seconds per frame, unlike timer, which counts ticks. The give-up distance above
    // applies during the emerging as well.
    towalk -= dt;
    if (towalk > 0) return;
    walkAtPlayer(dt);
    if (Dis <= kMeetReach) met_.grant(world());
    // Dis is measured in three dimensions while the creature walks 1.5 below the player's
    // position. At that depth a reach of 2.5 means 2 units across the floor, and a depth of 2.5 or
    // more would put the player out of reach.
    if (Dis > kCatchReach) return;
    auto* bob = Player->getComponentInChildren<player::AnimTestService>(true);
    // A player without the service counts as alive.
    if (!bob || !bob->getDeath()) catchPlayer();
}

void ZEV106AI::walkAtPlayer(float dt) {
    if (anim) {
        anim->clip = anim->getClip(walk);
        anim->play();
    }
    const engine::Vec3 player = Player->transform().position();
    const engine::Vec3 at = transform().position();
    // The height is left out so that the creature turns without tilting. Directly beneath the
    // player nothing remains to look along, and the turn is skipped.
    const engine::Vec3 way{player.x - at.x, 0, player.z - at.z};
    if (way.sqrMagnitude() > 0)
        transform().setRotation(engine::slerp(transform().rotation(), engine::Quat::lookRotation(way), dt * kTurnRate));
    // Starts the music once per walk, as this method runs every frame.
    if (!played) {
        if (aud) {
            aud->setClip(sound);
            aud->setLoop(true);
            aud->play();
        }
        played = true;
    }
    transform().setPosition(engine::moveTowards(at, player - engine::Vec3{0, kRiseDepth, 0}, speed * dt));
}

void ZEV106AI::catchPlayer() {
    engine::World& w = world();
    if (aud3) {
        aud3->setClip(killed);
        aud3->play();
    }
    auto* hub = w.findObjectOfType<world::RoomTemplates>();
    player::HealthService* health = playerHealth(w);
    if (!hub || hub->roomName != world::rooms::kPocketDimension) {
        if (auto* save = engine::findProvider<save::SaveLoadService>(w)) save->setCanSave(false);
        // Naming the room at once makes the next catch take the killing branch below. Without a
        // hub the player is teleported, never killed.
        if (hub) hub->roomName = world::rooms::kPocketDimension;
        if (health) health->TeleportToPD();
        return;
    }
    if (health) health->ChangeHealth(kKillAmount, kDeathText);
}

}  // namespace creatures

namespace creatures {

void ZEV106AI::describeFields(engine::FieldTable& f) const {
    f.add("timing", &ZEV106AI::timing).add("towalk", &ZEV106AI::towalk).add("gotoplayer", &ZEV106AI::gotoplayer);
    // waitTime is loaded through its setter, which tells start not to draw a new dormancy over it.
    f.add("captured", &ZEV106AI::captured).add("waitTime", &ZEV106AI::getWaitTime, &ZEV106AI::setWaitTime);
}

}  // namespace creatures
