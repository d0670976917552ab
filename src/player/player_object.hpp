#pragma once
// Where the player's behaviours sit on the player template's tree: on the
// player object (tag "Player", beside its character controller and sound
// source) the controller, the health, the zoom, the fog and the heartbeat with
// a source of its own; on the camera body's node the animation, the footsteps
// and the walk reader; the shake on the node below it; the look-at component
// and the blur on the camera.
namespace engine {
class GameObject;
}

namespace player {

inline constexpr const char* kPlayerTemplate = "FPSController";

struct PlayerNodes {
    engine::GameObject& root;
    // Between the eyes and the camera, resting at its parent's origin (its
    // animation bobs it about that point), with a sound source of its own.
    engine::GameObject& cameraBody;
    // Between the camera body and the camera, resting at the identity.
    engine::GameObject& shake;
    engine::GameObject& camera;
};

void addPlayerBehaviours(const PlayerNodes& nodes);

}  // namespace player
