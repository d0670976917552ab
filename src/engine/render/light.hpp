#pragma once
// Lamps and their glows. Game code flickers them by writing intensity and
// colour, and switches them with the enabled flag or their object.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class LightType { Spot, Directional, Point };
// Soft shadows are drawn hard while the scene allows only hard ones.
enum class LightShadows { None, Hard, Soft };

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
    // Spot lights shadow their cone, point lights what lies below them (lamps
    // hang from ceilings); directional lights cast none.
    LightShadows shadows = LightShadows::None;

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
