#pragma once
#include <string>

#include "creatures/api/creature_services.hpp"
#include "creatures/senses.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace creatures {

// The old creature. It lies dormant far outside the facility for 360 to 449
// ticks, then rises through the floor beneath the player, leaving a corrosion
// mark, and walks at the player in a straight line through walls and floors.
// More than 65 units away it gives up; within 2.5 it drags the player into the
// pocket dimension, or kills a player already there.
class ZEV106AI : public engine::Component, public ZEV106AIService {
public:
    static constexpr float kTickSeconds = 1;
    static constexpr float kFindPlayerDelay = 3;
    static constexpr float kEmerging = 7;
    static constexpr float kCountdown = 7;
    static constexpr int kDormantFrom = 360, kDormantTo = 449;
    static constexpr float kRiseDepth = 1.5f;
    static constexpr float kGiveUpFrom = 65;
    static constexpr float kMeetReach = 10;
    static constexpr float kCatchReach = 2.5f;
    static constexpr float kTurnRate = 3;
    static constexpr float kWalkSpeed = 2;
    static constexpr float kScale = 30;
    static constexpr float kKillAmount = 99999;
    static constexpr const char* kDeathText =
        "Subject D-9341. Body partially decomposed by what is assumed to be ZEV-106's 'corrosion' effect. Body disposed of via incineration.";
    // Where a dormant creature waits, far from everything.
    static constexpr engine::Vec3 kAway{-9999, -9999, -9999};

    float Dis = 0;
    engine::Handle<engine::AudioSource> aud2;
    engine::Handle<engine::AudioSource> aud3;
    engine::Handle<engine::GameObject> Player;
    float towalk = kEmerging;
    float timer = 0;
    bool timing = false;
    bool gotoplayer = false;
    bool captured = false;
    // The clips' names on `anim`.
    std::string walk = "walk", rise = "rise";
    engine::AudioClipPtr sound;   // the chase music
    engine::AudioClipPtr killed;  // the catch
    bool played = false;
    engine::Handle<engine::AudioSource> aud;
    int waitTime = 0;
    float speed = kWalkSpeed;
    float scale = kScale;
    engine::Handle<engine::Animation> anim;
    engine::Handle<engine::AudioSource> breath;
    engine::TemplatePtr decal;

    void stop() override;
    bool getCaptured() const override { return captured; }
    void setCaptured(bool value) override { captured = value; }
    bool getGotoplayer() const override { return gotoplayer; }
    void setTiming(bool value) override { timing = value; }
    // A loader's value given before the start is kept by it.
    void setWaitTime(int ticks) override;
    void setSpeed(float value) override { speed = value; }

    void AiTick();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;
    int getWaitTime() const { return waitTime; }
    void describeFields(engine::FieldTable& f) const override;

private:
    engine::Routine FindPlayerRoutine();
    int drawDormancy();
    void riseBeneathPlayer();
    void walkAtPlayer(float dt);
    void catchPlayer();

    AchievementOnce met_{"106"};
    bool restoredDormancy_ = false;
};

}  // namespace creatures
