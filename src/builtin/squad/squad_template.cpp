/*
 * Makes the soldier, squad and helicopter templates and adds patrol markers to room templates.
 * Parts are merged and clips looked up once, into models that the build functions share; each copy
 * then only creates objects and components. Soldiers, the helicopter's script and its crash spin
 * are all made switched off, with pointers to their child objects already set, so that other code
 * can enable them later.
 */
#include "builtin/squad/squad_template.hpp"

#include <memory>

#include "builtin/creatures/creature_template.hpp"
#include "creatures/npc.hpp"
#include "customrooms/level_object.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers.hpp"
#include "player/scene_helpers.hpp"
#include "squad/apache.hpp"
#include "squad/ntf_ai_improved.hpp"
#include "squad/ntf_way_point.hpp"

namespace builtin {
namespace {

// Below the player's camera, which clears the picture after it: the eye is
// never drawn, it only decides what counts as seen.
constexpr float kEyeDepth = -10;
constexpr float kChest = 1.3f;

// Shared by the single soldier's template and the squad's, so every soldier draws the same meshes
// and plays the same clips.
struct SoldierModel {
    SoldierDescription soldier;
    MergedParts body, flash;
    std::vector<std::pair<std::string, engine::AnimationClipPtr>> clips;
};

struct HelicopterModel {
    HelicopterDescription helicopter;
    MergedParts body, rotor, smoke;
};

template <class R = engine::MeshRenderer>
R& show(engine::GameObject& o, const MergedParts& parts) {
    auto& r = o.addComponent<R>();
    r.mesh = parts.mesh;
    r.materials = parts.materials;
    return r;
}

// The source gets a child object of its own so that it sounds from that point and moves with the
// parent. The child owns it; callers keep only a pointer. A spatial blend of 1 makes it fully
// positional.
engine::AudioSource& sourceOn(engine::GameObject& parent, const char* name, engine::Vec3 at, float minDistance) {
    engine::GameObject& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    auto& source = o.addComponent<engine::AudioSource>();
    source.setSpatialBlend(1);
    source.setMinDistance(minDistance);
    return source;
}

// One soldier, dormant: the squad's arrival or the console wakes it.
void buildSoldier(engine::GameObject& root, const SoldierModel& m, int number) {
    const SoldierDescription& s = m.soldier;
    root.setTag("MTF1");
    show(root.createChild("Body"), m.body);
    auto& capsule = root.addComponent<engine::CapsuleCollider>();
    // Half the height up, so that the capsule stands on the root's origin: 1.8 high gives a centre
    // at 0.9 and a span from 0 to 1.8.
    capsule.setCenter({0, s.height / 2, 0});
    capsule.setRadius(s.radius);
    capsule.setHeight(s.height);
    // Kinematic, so that forces and collisions do not push the body about while the agent moves
    // it.
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& agent = root.addComponent<engine::NavMeshAgent>();
    agent.setSpeed(s.agent.speed);
    agent.setAcceleration(s.agent.acceleration);
    agent.setAngularSpeed(s.agent.angularSpeed);
    agent.setStoppingDistance(s.agent.stoppingDistance);
    auto& animation = root.addComponent<engine::Animation>();
    animation.playAutomatically = false;
    // Clips are added under the soldier's own names for them, such as "walk", not under their
    // names in animations.json.
    for (const auto& [name, clip] : m.clips) animation.addClip(clip, name);
    auto& ai = root.addComponent<squad::NTFAI_improved>();
    ai.setEnabled(false);
    ai.number = number;
    ai.shootSource = &sourceOn(root, "Gunfire", {0, kChest, 0.4f}, 6);
    ai.voiceSource = &sourceOn(root, "Voice", {0, s.eye.y, 0}, 3);
    engine::GameObject& eye = root.createChild("Eye");
    eye.transform().setLocalPosition(s.eye);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = s.fieldOfView;
    // The described sight range is the camera's far plane, so together with the field of view it
    // bounds what the eye can take in.
    camera.farClipPlane = s.sightRange;
    camera.depth = kEyeDepth;
    camera.setEnabled(false);
    // Leaves early for a soldier without a flash, and ai.flash is not set. Anything every soldier
    // needs has to be added above this line.
    if (!m.flash.mesh) return;
    engine::GameObject& flash = root.createChild("Flash");
    show(flash, m.flash);
    flash.setActive(false);
    ai.flash = &flash;
}

// Goes on each soldier rather than on the squad's root, so the members of a squad are identified
// one by one. A soldier without an npcName gets no NPC component.
void addIdentity(engine::GameObject& root, const std::string& npcName) {
    root.addComponent<customrooms::LevelObject>();
    if (!npcName.empty()) root.addComponent<creatures::NPC>().NPCName = npcName;
}

void buildHelicopter(engine::GameObject& root, const HelicopterModel& m) {
    const HelicopterDescription& h = m.helicopter;
    show(root.createChild("Body"), m.body);
    auto& apache = root.addComponent<squad::Apache>();
    // The exit's scene switches it on where it wants it.
    apache.setEnabled(false);
    apache.Propeller = &sourceOn(root, "Propeller", {}, 20);
    // An empty part list gives no mesh, and then there is no rotor object to spin.
    if (m.rotor.mesh) {
        engine::GameObject& rotor = root.createChild("Rotor");
        show(rotor, m.rotor);
        auto& spin = rotor.addComponent<player::RotateObject>();
        // Degrees a second about the vertical: the default 720 is two turns a second.
        spin.y = h.rotorSpeed;
    }
    // Sits on the root, so it turns the whole helicopter with body, rotor and smoke. It stays off,
    // and the Apache script holds the pointer to switch it on.
    auto& crash = root.addComponent<player::RotateObject>();
    crash.y = h.crashSpin;
    crash.setEnabled(false);
    apache.rotate = &crash;
    if (m.smoke.mesh) {
        engine::GameObject& smoke = root.createChild("Smoke");
        show(smoke, m.smoke);
        smoke.setActive(false);
        apache.smoke = &smoke;
    }
}

}  // namespace

// Clips are the one thing that can fail here. They are looked up before any template is made, so
// an unknown name yields none at all.
std::optional<SquadTemplates> makeSquadTemplates(const SquadFile& file, const AnimationSet& animations,
                                                 MaterialLibrary& materials, PropMeshes& meshes, std::string* error) {
    auto soldier = std::make_shared<SoldierModel>();
    soldier->soldier = file.soldier;
    soldier->body = mergeParts(file.soldier.body, 1, materials, meshes, file.soldier.name + "Body");
    soldier->flash = mergeParts(file.soldier.flash, 1, materials, meshes, file.soldier.name + "Flash");
    for (const auto& [name, clipName] : file.soldier.clips) {
        engine::AnimationClipPtr clip = animations.clip(clipName);
        if (!clip) {
            if (error) *error = "the soldier names clip '" + clipName + "', which animations.json does not describe";
            return std::nullopt;
        }
        soldier->clips.emplace_back(name, std::move(clip));
    }
    auto helicopter = std::make_shared<HelicopterModel>();
    const HelicopterDescription& h = file.helicopter;
    helicopter->helicopter = h;
    helicopter->body = mergeParts(h.body, 1, materials, meshes, h.name + "Body");
    helicopter->rotor = mergeParts(h.rotor, 1, materials, meshes, h.name + "Rotor");
    helicopter->smoke = mergeParts(h.smoke, 1, materials, meshes, h.name + "Smoke");

    SquadTemplates out;
    // The lambda shares ownership of the model, which outlives this call for as long as the
    // template does. A soldier made alone gets number 0, like the first of a squad.
    out.soldier = engine::makeTemplate(file.soldier.name, [soldier](engine::GameObject& root) {
        buildSoldier(root, *soldier, 0);
        addIdentity(root, soldier->soldier.npcName);
    });
    // Numbered in the order they are made, which is the order the tag finds them in.
    out.squad = engine::makeTemplate(file.squad.name, [soldier, places = file.squad.places](engine::GameObject& root) {
        // Three places give soldiers numbered 0, 1 and 2, each at its offset from the squad's
        // root. The places were copied into the lambda, as file is only a reference.
        for (std::size_t i = 0; i < places.size(); ++i) {
            engine::GameObject& one = root.createChild(soldier->soldier.name);
            one.transform().setLocalPosition(places[i]);
            buildSoldier(one, *soldier, static_cast<int>(i));
            addIdentity(one, soldier->soldier.npcName);
        }
    });
    out.helicopter = engine::makeTemplate(h.name, [helicopter](engine::GameObject& root) {
        buildHelicopter(root, *helicopter);
        root.addComponent<customrooms::LevelObject>();
    });
    return out;
}

// Wraps the room instead of changing it: the new template keeps the name, builds the old one first
// and then adds its markers. Wraps can be nested, so a room in two groups ends up with the markers
// of both. Points are local to the room's root and turn with it.
engine::TemplatePtr withWayPoints(const engine::TemplatePtr& room, const WayPointGroup& group) {
    return engine::makeTemplate(room->name, [room, group](engine::GameObject& root) {
        room->build(root);
        for (const engine::Vec3& at : group.points) {
            engine::GameObject& o = root.createChild("NTFWayPoint");
            o.transform().setLocalPosition(at);
            o.addComponent<squad::NTFWayPoint>().elevator = group.elevator;
        }
    });
}

}  // namespace builtin
