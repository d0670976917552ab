#pragma once
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "player/api/player_services.hpp"

namespace engine {
class GlobalFogEffect;
}
namespace frontend {
class SettingsService;
}

namespace player {

// Applies the display settings to the running game when it starts: the fog
// on the player's view, the lamps' flares, and the camera effects; the fog
// again whenever it is asked. Without a settings screen the stored defaults
// hold: fog, flares and effects on.
class PlayerFog : public engine::Component, public PlayerFogService {
public:
    engine::Handle<engine::GlobalFogEffect> globalFog;

    engine::GlobalFogEffect* getGlobalFog() const override { return globalFog.get(); }

    void ChangeFog(const frontend::SettingsService& settings);

    void start() override;
};

}  // namespace player
