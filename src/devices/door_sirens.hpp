#pragma once
#include "devices/api/door_siren_port.hpp"

namespace devices {

// Gives a door record the siren its scene's sound loader finds for it.
class DoorSirens : public content::DoorSirenPort {
public:
    bool setSiren(engine::GameObject& object, engine::AudioClipPtr siren) const override;
};

}  // namespace devices
