// The outdoor endings: the facility gives way to an open-air scene and culling ends for good.
#include "engine/core/providers.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "world/culling/enable_disable.hpp"
#include "customrooms/api/level_object_service.hpp"

namespace world {
namespace {
constexpr float kOutdoorFarClip = 150.0f;
constexpr CullingKind kSwitchedBackOn[] = {CullingKind::Mesh,     CullingKind::SkinnedMesh, CullingKind::MeshCollider,
                                           CullingKind::BoxCollider, CullingKind::Door,  CullingKind::Audio,
                                           CullingKind::Animator, CullingKind::Testhand, CullingKind::Sprite};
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
    const Buckets b = sortScene();
    for (CullingKind kind : kSwitchedBackOn)
        for (engine::Component* c : b[static_cast<std::size_t>(kind)])
            if (c->gameObject().activeInHierarchy()) c->setEnabled(true);
    // Until the component is gone at the end of the frame, a caller's Check must not switch things off again.
    ended_ = true;
    w.destroy(*this);
}

}  // namespace world
