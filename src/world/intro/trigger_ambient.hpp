#pragma once
#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "story/api/intro_services.hpp"

namespace world {

// A loudspeaker announcement of the opening, framed by the speaker's switching
// sounds, set off by anything that walks in; afterwards an escort guard starts
// a radio conversation.
class TriggerAmbient : public engine::Component {
public:
    engine::AudioClipPtr Ambient;
    engine::AudioClipPtr on;
    engine::AudioClipPtr off;
    bool entered = false;  // from the entry until the announcement starts
    bool played = false;   // something has entered
    engine::Handle<story::IntroGuardService> guard;
    float timer = 2;  // seconds from the entry to the announcement

    engine::Routine EndAnnouncementLater();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void playOnOwnSource(const engine::AudioClipPtr& clip);
};

}  // namespace world
