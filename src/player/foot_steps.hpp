#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/raycast.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace player {

class Stamina;

// One step sound each time the camera body's animation takes a step, chosen
// by the picture on the floor straight below and by running.
class FootSteps : public engine::Component {
public:
    static constexpr float kReach = 1000;

    std::vector<engine::AudioClipPtr> defaultStep;
    std::vector<engine::AudioClipPtr> metal;
    std::vector<engine::AudioClipPtr> forest;
    std::vector<engine::AudioClipPtr> PD;
    std::vector<engine::AudioClipPtr> defaultRunStep;
    std::vector<engine::AudioClipPtr> runMetal;
    engine::Handle<engine::AudioSource> stepSource;
    std::string floorTextureName;  // of the last floor recognised

    void Play();

    // The clips for a floor picture's name, walking or running.
    const std::vector<engine::AudioClipPtr>& stepsFor(const std::string& textureName, bool running) const;
    // The material of the triangle a ray hit, or none.
    static engine::MaterialPtr GetHitMaterial(const engine::RaycastHit& hit);

    void start() override;

private:
    std::optional<engine::RaycastHit> floorBelow() const;

    engine::Handle<Stamina> stamina_;
};

}  // namespace player
