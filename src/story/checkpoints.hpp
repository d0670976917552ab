#pragma once
#include "engine/anim/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace customrooms {
class LevelObjectService;
}

namespace story {

// The first checkpoint's apparition: the small figure waves once, the first
// time its room is in play, and vanishes the first frame it is off screen after
// its wave. Its room's event state says it has been seen (1).
class checkpoint1 : public engine::Component {
public:
    static constexpr float kWaveSeconds = 3;
    static constexpr float kRestFade = 2;

    engine::Handle<engine::GameObject> zev1048;
    bool playedAnim = false;
    engine::Handle<customrooms::LevelObjectService> lo;  // its parent's when unset
    engine::AnimationClipPtr idle;
    engine::AnimationClipPtr hi;

    void Wait();

    void start() override;
    void update() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    void vanish();
};

// The second checkpoint: the armed squad arrives through it.
class checkpoint2 : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace story
