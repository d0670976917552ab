// The outdoor endings: the facility gives way to an open-air scene and culling ends for good.
#include "engine/audio/audio_source.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "world/culling/enable_disable.hpp"
#include "customrooms/api/level_object_service.hpp"
#include "devices/api/devices_services.hpp"

namespace world {
namespace {
constexpr float kOutdoorFarClip = 150.0f;

template <class T>
void switchOnAll(engine::World& w) {
    for (T* c : w.findObjectsOfType<T>()) engine::componentOf(c)->setEnabled(true);
}
}  // namespace

void Enable_Disable::EXIT1() { outdoorSwitch("exit1"); }
void Enable_Disable::gateA() { outdoorSwitch("gateaentrance"); }

void Enable_Disable::outdoorSwitch(std::string_view survivingTag) {
    if (ended_) return;
    engine::World& w = world();
    if (engine::Camera* camera = engine::Camera::main(w)) {
        camera->farClipPlane = kOutdoorFarClip;
        camera->clearFlags = engine::CameraClearFlags::Skybox;
    }
    for (customrooms::LevelObjectService* identity : w.findObjectsOfType<customrooms::LevelObjectService>()) {
        engine::GameObject& object = engine::componentOf(identity)->gameObject();
        if (!object.compareTag(survivingTag) && !object.compareTag("Player")) w.destroy(object);
    }
    // What culling may have switched off among what is left comes back on, the exempt things included.
    switchOnAll<engine::MeshRenderer>(w);
    switchOnAll<engine::SkinnedMeshRenderer>(w);
    switchOnAll<engine::MeshCollider>(w);
    switchOnAll<engine::BoxCollider>(w);
    switchOnAll<devices::DoorScriptService>(w);
    switchOnAll<engine::AudioSource>(w);
    switchOnAll<engine::Animator>(w);
    switchOnAll<devices::TesthandService>(w);
    switchOnAll<engine::SpriteRenderer>(w);
    // Until the component is gone at the end of the frame, a caller's Check must not switch things off again.
    ended_ = true;
    w.destroy(*this);
}

}  // namespace world
