#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace player {

// A free look for any node: it turns the node by the look axes, averaged over
// the last frames so the motion is smooth, within limits on the averaged angles.
class SmoothMouseLook : public engine::Component {
public:
    enum class LookAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    LookAxes axes = LookAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    float yawInput = 0;    // accumulated, never limited
    float pitchInput = 0;  // accumulated, never limited
    std::vector<float> yawHistory;
    float yawAverage = 0;
    std::vector<float> pitchHistory;
    float pitchAverage = 0;
    // The histories keep one value fewer than this.
    float frameCounter = 20;
    engine::Quat baseRotation;

    // The remainder of angle / 360 with the sign of angle, then limited to min..max.
    static float ClampAngle(float angle, float min, float max);

    void start() override;
    void update() override;

private:
    // Adds one frame's input to an axis and gives its new average, limited.
    float averaged(float& accumulated, std::vector<float>& history, float input, float min, float max) const;
};

}  // namespace player
