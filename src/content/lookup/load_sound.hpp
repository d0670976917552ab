#pragma once
#include <cstdint>
#include <string>

#include "content/lookup/game_mod_sounds.hpp"
#include "engine/core/component.hpp"

namespace content {

enum class LoadSoundKind : std::int32_t {
    RoomAmbience = 1,
    Music = 2,
    Alarm = 3,
    Checkpoint = 4,
    Alarm1 = 5,
};

// Gives its object's audio source a clip from the sound catalogue and plays it,
// or gives its object's door the checkpoint siren; once, when the object
// starts, and then removes itself.
class LoadSound : public engine::Component {
public:
    LoadSoundKind type{};  // 0, no kind, until the scene sets one
    std::string name;      // a part of the clip's name; "ZEV106Rumble" plays the rumble whatever the kind

    void start() override;

private:
    void assign(const GameModSounds& sounds);
};

}  // namespace content
