#pragma once
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "story/api/intro_services.hpp"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine
namespace devices {
class DoorScript;
}

namespace story {

// The opening's last scene, on the statue in its chamber: the test subjects are ordered in, a
// refusing player is counted down and shot, two blackouts in which the statue kills (the player,
// if nearer to it than the subject), the balcony guard's fire and death, then the chamber, the
// player in it, goes to the facility's marker and play begins with the outbreak.
class ZEV173Event : public engine::Component, public ZEV173EventService {
public:
    static constexpr float kWalkSpeed = 2;
    static constexpr float kWalkedIn = 1;
    static constexpr float kFarClip = 20;

    engine::Handle<devices::DoorScript> ContDoor;
    engine::Handle<engine::GameObject> classd1, classd2;
    std::vector<engine::Handle<engine::GameObject>> classdway1;  // the walk-in, then the breakdown
    engine::Handle<engine::GameObject> classdway2;
    bool entered = false;
    bool closing = false;
    bool seed = false;
    std::vector<engine::AudioClipPtr> NeckSnap;
    engine::AudioClipPtr shoot;
    engine::AudioClipPtr allclassdpersonal;
    engine::AudioClipPtr entereds;
    bool timing = false;
    std::vector<engine::AudioClipPtr> Refuse;
    bool f1 = false, f2 = false, f3 = false;
    float ttime = 6;
    float tim = 25;
    float tri = 2;
    float tttrt = 8;
    bool classdmove1 = false;
    bool playedentereds = false;
    bool timipolomka = false;
    float timerpolomki = 30;
    engine::AudioClipPtr polomka;
    bool playedetdfgdg = false;
    bool playedetdf = false;
    engine::Handle<engine::GameObject> diedclassd1, diedclassd2;
    engine::Handle<engine::GameObject> guard3;
    engine::Handle<engine::GameObject> way1, way2, way3;
    engine::Handle<engine::GameObject> guardWay;
    engine::AnimationClipPtr guardWarning, guardshoot, guardkilled;
    std::vector<engine::AudioClipPtr> guardBalcony;
    std::vector<engine::AudioClipPtr> classD;
    bool firstBlackoutDone = false, secondBlackoutDone = false;
    bool guardDead = false;
    engine::Handle<engine::AudioSource> auid;
    engine::Handle<engine::GameObject> new173dark2;
    bool outsideChamber = false;
    int warning = 1;
    bool playingWarning = false;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> guard1, guard2;

    bool getSeed() const override { return seed; }
    void setSeed(bool value) override { seed = value; }
    bool getClassdmove1() const override { return classdmove1; }
    void setEntered(bool value) override { entered = value; }

    void ShootPlayer();
    void WarningFinished();
    void ShootAtStatue();
    void PlayLightSound();
    void SayDontLikeThis();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void breakdown(float dt);
    void firstBlackout();
    void secondBlackout();
    void guardFires();
    void chamberToTheFacility();
    void handOver();
    void refusal(float dt);
    void walkIn(float dt);
    void startSignal(float dt);
    void entry(float dt);
    void playWarning(const char* line);
    // The statue takes whoever stands nearer to it than the second subject.
    bool playerNearer() const;
    void killPlayer();
    void blackout(float seconds);
    void lightSound();
    void snapOn(engine::AudioSource* source);
    engine::Animation* guardAnimation() const;
    engine::AudioSource* guardSource() const;
    engine::AudioSource* playerSource() const;
    engine::AudioSource* ownSource() const;
};

}  // namespace story
