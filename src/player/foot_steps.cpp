/*
 * Picks and plays one footstep sound according to the floor texture under the player. Each Play
 * casts a ray down, finds the material of the triangle it hit and keeps that texture's name in
 * floorTextureName. That name and the running state in Stamina then choose a clip list, from which
 * one clip is drawn at random. The lists are filled from the selected mod in start; without a
 * LoadFiles object they keep what they already held.
 */
#include "player/foot_steps.hpp"

#include "content/lookup/load_files.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/renderers.hpp"
#include "player/stamina.hpp"

namespace player {

void FootSteps::start() {
    if (auto* files = world().findObjectOfType<content::LoadFiles>()) {
        const content::GameModSounds& sounds = files->SelectedMod.sounds;
        defaultStep = sounds.NormalStepSFX;
        metal = sounds.MetalStepSFX;
        PD = sounds.PDStepSFX;
        forest = sounds.ForestStepSFX;
        defaultRunStep = sounds.RunNormalStepSFX;
        runMetal = sounds.RunMetalStepSFX;
    }
    stepSource = gameObject().getComponent<engine::AudioSource>();
}

// The tests run in order and the first match wins, so a name holding both "metal" and "forest"
// sounds like metal. The match is case-sensitive and may sit anywhere in the name. PD and forest
// have one list each, used for walking and running alike.
const std::vector<engine::AudioClipPtr>& FootSteps::stepsFor(const std::string& name, bool running) const {
    if (name.find("metal") != std::string::npos) return running ? runMetal : metal;
    if (name.find("pdfloor") != std::string::npos || name.find("rockmoss") != std::string::npos) return PD;
    if (name.find("forest") != std::string::npos) return forest;
    return running ? defaultRunStep : defaultStep;
}

engine::MaterialPtr FootSteps::GetHitMaterial(const engine::RaycastHit& hit) {
    auto* collider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    if (!collider || !collider->sharedMesh() || hit.triangleIndex < 0) return nullptr;
    const engine::Mesh& mesh = *collider->sharedMesh();
    // Each triangle takes three indices: triangle 4 starts at index 12 and needs 12 to 14, so k +
    // 2 must still lie inside the list.
    const std::size_t k = static_cast<std::size_t>(hit.triangleIndex) * 3;
    if (k + 2 >= mesh.indices.size()) return nullptr;
    const std::uint32_t a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
    const engine::GameObject& object = collider->gameObject();
    const engine::Renderer* renderer = object.getComponent<engine::SkinnedMeshRenderer>();
    if (!renderer) renderer = object.getComponent<engine::MeshRenderer>();
    if (!renderer) return nullptr;
    // Material s is paired with sub-mesh s, so the sub-mesh that holds the same three indices in
    // the same order gives the material. If two sub-meshes hold that triangle, the earlier one
    // wins.
    const std::size_t subMeshes = mesh.subMeshCount();
    for (std::size_t s = 0; s < renderer->materials.size(); ++s) {
        if (s >= subMeshes) break;  // a sub-mesh the mesh does not have holds no triangle
        const engine::Mesh::SubMesh part = mesh.subMesh(s);
        const std::size_t end = std::min<std::size_t>(part.firstIndex + part.indexCount, mesh.indices.size());
        for (std::size_t i = part.firstIndex; i + 2 < end; i += 3)
            if (mesh.indices[i] == a && mesh.indices[i + 1] == b && mesh.indices[i + 2] == c) return renderer->materials[s];
    }
    return nullptr;
}

std::optional<engine::RaycastHit> FootSteps::floorBelow() const {
    // The player's own body and aim point are no floor.
    const engine::Transform* player = transform().root();
    for (const engine::RaycastHit& hit : engine::physics(world()).raycastAll({transform().position(), engine::Vec3::down()}, kReach))
        if (hit.collider && hit.collider->transform().root() != player) return hit;
    return std::nullopt;
}

void FootSteps::Play() {
    engine::World& w = world();
    // When no floor, material or texture is found, the old name stays and the step sounds like the
    // last floor recognised.
    if (auto hit = floorBelow())
        if (engine::MaterialPtr material = GetHitMaterial(*hit); material && material->mainTexture)
            floorTextureName = material->mainTexture->name;
    if (!stamina_) stamina_ = w.findObjectOfType<Stamina>();
    const auto& steps = stepsFor(floorTextureName, stamina_ && stamina_->run);
    if (steps.empty() || !stepSource) return;
    stepSource->playOneShot(steps[static_cast<std::size_t>(w.random().range(0, static_cast<int>(steps.size())))]);
}

}  // namespace player
