#pragma once
// Where the player's behaviours sit on the player template's tree: the
// first-person controller on the player object (tag "Player", beside its
// character controller and sound source), the camera body's animation and the
// walk reader on the node the animation moves, and the look-at component on
// the camera.
namespace engine {
class GameObject;
}

namespace player {

inline constexpr const char* kPlayerTemplate = "FPSController";

// `cameraBody` lies between the eyes and the camera and rests at its parent's
// origin: its animation bobs it about that point.
void addPlayerBehaviours(engine::GameObject& root, engine::GameObject& cameraBody, engine::GameObject& camera);

}  // namespace player
