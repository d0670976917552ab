#pragma once
#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "world/culling/culling_kinds.hpp"

namespace world {

// Distance culling on the player object: switches renderers, colliders, doors,
// devices, sounds, particles, bodies, rooms and generated doors on near the
// player and off far from it, every 6 s and whenever a caller moves the player
// far in one step. The two outdoor endings end it for good. Later subsystems'
// components are culled by the kinds registered on the world (culling_kinds.hpp).
class Enable_Disable : public engine::Component {
public:
    // Which passes run; the player's definition sets them.
    bool MeshRenderer = false;
    bool MeshCollider = false;
    bool BoxColliders = false;
    bool DoorScript = false;
    bool Particles = false;
    bool AudioSources = false;
    bool Animators = false;
    bool Testhands = false;
    bool Levers = false;
    bool LeverRays = false;
    bool Rigidbodys = false;
    bool SpriteRenderers = false;
    bool Rooms = false;
    bool Doors = false;
    // Gathered once when the component starts.
    std::vector<engine::Handle<engine::GameObject>> DoorObjects;
    std::vector<engine::Handle<engine::GameObject>> RoomObjects;

    static constexpr float kFirstPass = 1.0f;
    static constexpr float kPassInterval = 6.0f;

    // One pass over everything, at once.
    void Check();
    // The outdoor endings: gate B's exit elevator and gate A.
    void EXIT1();
    void gateA();

    void start() override;
    void describeMethods(engine::MethodTable& m) const override;

private:
    using Buckets = std::vector<std::vector<engine::Component*>>;

    const CulledType& sortOf(const engine::Component& c);
    // Every live component of the scene by kind, those on inactive objects included.
    Buckets sortScene();
    // Whether a pass visits a thing.
    using Visits = std::function<bool(const engine::Component&)>;
    // An object of the room or door lists, and whether it is to be in the scene after this pass.
    using Placement = std::pair<engine::GameObject*, bool>;

    // The scene-wide passes over what `visits` lets through.
    void switchThings(const Buckets& buckets, engine::Vec3 player, const Visits& visits);
    // Each listed room, and whether it stays in the scene.
    void placeRooms(const Buckets& buckets, std::vector<Placement>& out);
    void outdoorSwitch(std::string_view survivingTag);

    std::unordered_map<std::type_index, CulledType> kinds_;
    bool ended_ = false;  // removed itself, or ended by an outdoor switch: passes do nothing
};

}  // namespace world
