#pragma once
// Lamps and their glows. Game code flickers them by writing intensity and
// colour, and switches them with the enabled flag or their object.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class LightType { Spot, Directional, Point };

// Lights the meshes within its range; a directional light lights everything
// along the object's forward axis. The renderer picks the strongest few
// lights for each object.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // full cone angle, degrees

    void awake() override;
    void onDestroy() override;
};

// A glow drawn over the lamp at the object's position, facing the camera.
class LensFlare : public Component {
public:
    Color color = Color::white();
    float brightness = 1.0f;

    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
