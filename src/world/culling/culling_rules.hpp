#pragma once
// How far from the player each kind of thing stays switched on, and what each
// pass leaves alone. A reach of none means the pass never touches the thing.
#include <optional>

namespace engine {
class GameObject;
class BoxCollider;
class Animator;
}  // namespace engine

namespace world::culling {

inline constexpr float kNear = 40.0f;       // devices, particles, bodies, sprites, rooms, flares
inline constexpr float kSceneryReach = 60.0f;
inline constexpr float kFarScenery = 150.0f;  // the large rooms that are seen from afar
inline constexpr float kCreatureReach = 100.0f;
inline constexpr float kGeneratedDoorReach = 30.0f;

std::optional<float> meshRendererReach(const engine::GameObject& object);
std::optional<float> skinnedMeshReach(const engine::GameObject& object);
std::optional<float> meshColliderReach(const engine::GameObject& object);
std::optional<float> boxColliderReach(const engine::BoxCollider& collider);
std::optional<float> audioSourceReach(const engine::GameObject& object);
std::optional<float> rigidbodyReach(const engine::GameObject& object);
std::optional<float> animatorReach(const engine::Animator& animator);

}  // namespace world::culling
