/*
 * Turns a creature description into a template that can be copied into a level. The costly work,
 * merging the parts and looking up the clips, happens once in makeCreatureTemplate, and its result
 * sits in a shared CreatureModel that the build lambda holds. Each copy then gets its tag and a
 * child named Body, after which the builder for its kind adds what that kind needs and wires the
 * behaviour's pointers to it. Body has to exist before that builder runs, because some builders
 * look it up by name.
 */
#include "builtin/creatures/creature_template.hpp"

#include <memory>

#include "creatures/npc.hpp"
#include "creatures/zev049_ai.hpp"
#include "creatures/zev066.hpp"
#include "creatures/zev096_ai.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev173_ai.hpp"
#include "creatures/zev173_teleport.hpp"
#include "creatures/zev372_ai.hpp"
#include "creatures/zev860_ai.hpp"
#include "creatures/zev939_ai.hpp"
#include "creatures/zev966_ai.hpp"
#include "customrooms/level_object.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/renderers.hpp"

namespace builtin {
namespace {

// Side of the square decal plane, before any scaling of the object that carries it.
constexpr float kDecalSize = 2.2f;

// Everything a copy is built from; made once per template.
struct CreatureModel {
    // A copy rather than a reference, because the template's build step runs long after the
    // caller's description may be gone.
    CreatureDescription creature;
    // A list with no parts leaves its mesh null and its materials empty.
    MergedParts body, face, box;
    // The name the behaviour plays a clip by, then the clip itself.
    std::vector<std::pair<std::string, engine::AnimationClipPtr>> clips;
    // Stays null when the description names no decal picture.
    engine::TemplatePtr decal;
};

// Gives each sound a child object of its own, so that it can sit at its own place, such as the
// head or the feet, and keep its own settings. The place is relative to the parent. Callers store
// the address of the returned source, which belongs to the new child, so that child must live as
// long as the behaviour uses it.
engine::AudioSource& sourceOn(engine::GameObject& parent, const char* name, engine::Vec3 at = {}) {
    engine::GameObject& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    auto& source = o.addComponent<engine::AudioSource>();
    source.setSpatialBlend(1);
    source.setMinDistance(2);
    return source;
}

// R picks the renderer: skinned for the body, plain for the face and the box. Mesh and materials
// must come from the same MergedParts, since the material at index i belongs to sub-mesh i.
template <class R>
R& showParts(engine::GameObject& o, const MergedParts& parts) {
    auto& r = o.addComponent<R>();
    r.mesh = parts.mesh;
    r.materials = parts.materials;
    return r;
}

// The capsule stops rays and the player; the kinematic body keeps the navigation
// build from cutting the creature out of the floor it stands on.
void addBody(engine::GameObject& root, const CreatureModel& m) {
    const CreatureDescription& c = m.creature;
    auto& capsule = root.addComponent<engine::CapsuleCollider>();
    // The description holds full-size measures, and dividing by scale turns them into the root's
    // own units. With height 3 and scale 1.5 the capsule is 2 high and centred at 1, so its lower
    // end rests at the root's origin. A scale of zero would break this.
    capsule.setCenter({0, c.height / 2 / c.scale, 0});
    capsule.setRadius(c.radius / c.scale);
    capsule.setHeight(c.height / c.scale);
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
}

// Returns the agent so that a behaviour can be handed it; the statue's builder is the one caller
// that leaves the result unused.
engine::NavMeshAgent& addAgent(engine::GameObject& root, const AgentSpec& a) {
    auto& agent = root.addComponent<engine::NavMeshAgent>();
    agent.setSpeed(a.speed);
    agent.setAcceleration(a.acceleration);
    agent.setAngularSpeed(a.angularSpeed);
    agent.setStoppingDistance(a.stoppingDistance);
    return agent;
}

engine::Animation& addClips(engine::GameObject& root, const CreatureModel& m) {
    auto& animation = root.addComponent<engine::Animation>();
    // No clip starts by itself; what plays is left to the behaviour.
    animation.playAutomatically = false;
    for (const auto& [name, clip] : m.clips) animation.addClip(clip, name);
    return animation;
}

void buildStatue(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    // Before its agent: in the frame a camera first draws the statue its step
    // stops the agent before the agent would take one more stride.
    auto& ai = root.addComponent<creatures::ZEV173AI>();
    addAgent(root, m.creature.agent);
    // Half the height in the root's units, for the sounds that come from the middle of the figure;
    // the dragging sound stays at its foot.
    const float mid = m.creature.height / 2 / m.creature.scale;
    ai.audio = &sourceOn(root, "NeckSnap", {0, mid, 0});
    ai.audiomoving = &sourceOn(root, "StoneDrag");
    ai.audiohorror = &sourceOn(root, "Horror", {0, mid, 0});
    ai.audioRattle = &sourceOn(root, "Rattle", {0, mid, 0});
    engine::GameObject& box = root.createChild("ContBox");
    showParts<engine::MeshRenderer>(box, m.box);
    // Hidden from the start, while the behaviour keeps a pointer through which it can be shown.
    box.setActive(false);
    ai.cont_box = &box;
    root.addComponent<creatures::ZEV173Teleport>();
}

void buildShy(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    auto& ai = root.addComponent<creatures::ZEV096AI>();
    ai.agent = &addAgent(root, m.creature.agent);
    ai.animation = &addClips(root, m);
    ai.main = &sourceOn(root, "Main", {0, m.creature.height / m.creature.scale, 0});
    ai.chaseSource = &sourceOn(root, "Chase");
    // The face is a child of the animated body, so that it moves with the head.
    engine::GameObject& face = root.transform().find("Body")->gameObject().createChild("Face");
    showParts<engine::MeshRenderer>(face, m.face);
    // The behaviour is given the face object, not the root, so the face's own position is what it
    // works from.
    ai.rayCastObject = &face;
}

void buildDoctor(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    auto& ai = root.addComponent<creatures::ZEV049AI>();
    ai.agent = &addAgent(root, m.creature.agent);
    ai.anim = &addClips(root, m);
    const float head = m.creature.height / m.creature.scale;
    ai.breath = &sourceOn(root, "Breath", {0, head, 0});
    // Only sets looping; nothing here starts the sound.
    ai.breath->setLoop(true);
    ai.voice = &sourceOn(root, "Voice", {0, head, 0});
    ai.footSteps = &sourceOn(root, "FootSteps");
}

// It walks through walls: no collider, no agent.
void buildOld(engine::GameObject& root, const CreatureModel& m) {
    // The chase music plays on the creature's own object.
    auto& music = root.addComponent<engine::AudioSource>();
    music.setSpatialBlend(1);
    music.setMinDistance(3);
    // The behaviour is not handed this Animation, unlike in the other builders that add clips.
    addClips(root, m);
    auto& ai = root.addComponent<creatures::ZEV106AI>();
    const float head = m.creature.height / m.creature.scale;
    ai.aud2 = &sourceOn(root, "Aud2", {0, head, 0});
    ai.aud3 = &sourceOn(root, "Catch", {0, head, 0});
    ai.breath = &sourceOn(root, "Breath", {0, head, 0});
    ai.breath->setLoop(true);
    // Null when the description has no decal picture.
    ai.decal = m.decal;
}

void buildRolling(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    auto& ai = root.addComponent<creatures::ZEV066>();
    ai.agent = &addAgent(root, m.creature.agent);
    ai.anim = &addClips(root, m);
    ai.roll = &sourceOn(root, "Roll");
    ai.roll->setLoop(true);
    ai.sounds = &sourceOn(root, "Sounds", {0, m.creature.height, 0});
}

// Its spawn point is the forest's to give.
void buildForest(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    auto& ai = root.addComponent<creatures::ZEV860AI>();
    ai.agent = &addAgent(root, m.creature.agent);
    ai.anim = &addClips(root, m);
}

// Its voice set and loop markers are its room's to give. The sphere round it
// is the volume whose touch of the player starts a hunt.
void buildHunter(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    // A second collider on the same object as the capsule. Being a trigger, it reports overlaps
    // without blocking movement, while the capsule stays solid.
    auto& touch = root.addComponent<engine::SphereCollider>();
    touch.setIsTrigger(true);
    touch.setCenter({0, m.creature.height / 2, 0});
    touch.setRadius(m.creature.height / 2 + 0.3f);
    auto& ai = root.addComponent<creatures::ZEV939AI>();
    ai.agent = &addAgent(root, m.creature.agent);
    ai.anim = &addClips(root, m);
    ai.way = true;  // it starts on its loop
    const float head = m.creature.height;
    ai.aud = &sourceOn(root, "Voice", {0, head, 0});
    ai.hitAud = &sourceOn(root, "Bite", {0, head, 0});
    ai.foot = &sourceOn(root, "Steps");
}

void buildInvisible(engine::GameObject& root, const CreatureModel& m) {
    addBody(root, m);
    auto& ai = root.addComponent<creatures::ZEV966AI>();
    ai.agent = &addAgent(root, m.creature.agent);
    ai.anim = &addClips(root, m);
    ai.source = &sourceOn(root, "Voice", {0, m.creature.height, 0});
}

// It moves by placement, through anything: no collider, no agent. Its body is
// what jitters.
void buildDarting(engine::GameObject& root, const CreatureModel&) {
    auto& ai = root.addComponent<creatures::ZEV372AI>();
    // Despite its name, this field gets the Body child and not the object the behaviour sits on,
    // so shaking it leaves the creature's real position alone.
    ai.root = &root.transform().find("Body")->gameObject();
}

// The mesh and material are made once here and captured by shared pointer, so every copy of the
// decal draws the same two objects instead of making new ones.
engine::TemplatePtr decalTemplate(const std::string& picture, MaterialLibrary& materials) {
    auto mesh = engine::makePlaneMesh(kDecalSize, kDecalSize, "Decal");
    engine::MaterialPtr material = materials.textured(picture);
    return engine::makeTemplate("Decal", [mesh, material](engine::GameObject& root) {
        // Just above the floor, so that it shows over it.
        engine::GameObject& plane = root.createChild("Plane");
        plane.transform().setLocalPosition({0, 0.02f, 0});
        auto& r = plane.addComponent<engine::MeshRenderer>();
        r.mesh = mesh;
        r.setMaterial(material);
    });
}

}  // namespace

MergedParts mergeParts(const std::vector<PropSpec>& parts, float scale, MaterialLibrary& materials, PropMeshes& meshes,
                       const std::string& name) {
    MergedParts out;
    // No parts gives a null mesh rather than an empty one.
    if (parts.empty()) return out;
    out.mesh = std::make_shared<engine::Mesh>();
    out.mesh->name = name;
    engine::Mesh& mesh = *out.mesh;
    for (const PropSpec& part : parts) {
        const engine::MeshPtr shape = meshes.get(part.shape, part.size);
        const engine::Quat turn = engine::Quat::euler(0, part.turn, 0);
        // Number of vertices already merged, taken before this part adds its own. If the first
        // part brought 24, index 0 of the second becomes 24; without the offset its triangles
        // would use the first part's vertices.
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        // Turn about the part's own origin first, then move, then shrink. With no turn, scale 2
        // and a part at (0, 2, 0), the point (1, 0, 0) ends at (0.5, 1, 0).
        for (engine::Vec3 p : shape->positions) mesh.positions.push_back((turn * p + part.at) / scale);
        // Normals are directions, so they turn with the part but are neither moved nor scaled.
        for (engine::Vec3 n : shape->normals) mesh.normals.push_back(turn * n);
        mesh.uvs.insert(mesh.uvs.end(), shape->uvs.begin(), shape->uvs.end());
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (std::uint32_t i : shape->indices) mesh.indices.push_back(base + i);
        // Start and length of this part's run in the index list. One material is added in the same
        // pass, which keeps the two lists in step.
        mesh.subMeshes.push_back({first, static_cast<std::uint32_t>(shape->indices.size())});
        out.materials.push_back(part.texture.empty() ? materials.plain(part.color, part.emission)
                                                     : materials.textured(part.texture, part.color, part.emission));
    }
    return out;
}

engine::TemplatePtr makeCreatureTemplate(const CreatureDescription& creature, const AnimationSet& animations,
                                         MaterialLibrary& materials, PropMeshes& meshes, std::string* error) {
    // Shared because the build lambda keeps it alive for as long as the template exists; copies
    // only read it.
    auto m = std::make_shared<CreatureModel>();
    m->creature = creature;
    const float scale = creature.scale;
    m->body = mergeParts(creature.body, scale, materials, meshes, creature.name + "Body");
    m->face = mergeParts(creature.face, scale, materials, meshes, creature.name + "Face");
    m->box = mergeParts(creature.box, scale, materials, meshes, creature.name + "Box");
    for (const auto& [name, clipName] : creature.clips) {
        engine::AnimationClipPtr clip = animations.clip(clipName);
        // One unknown clip refuses the whole creature, so a missing animation shows up at load
        // time and not when the behaviour first plays it.
        if (!clip) {
            if (error) *error = "creature " + creature.name + " names clip '" + clipName + "', which animations.json does not describe";
            return nullptr;
        }
        m->clips.emplace_back(name, std::move(clip));
    }
    if (!creature.decal.empty()) m->decal = decalTemplate(creature.decal, materials);
    return engine::makeTemplate(creature.name, [m](engine::GameObject& root) {
        const CreatureDescription& c = m->creature;
        if (!c.tag.empty()) root.setTag(c.tag);
        engine::GameObject& body = root.createChild("Body");
        // Added even when the creature has no body parts; the renderer then has a null mesh.
        showParts<engine::SkinnedMeshRenderer>(body, m->body);
        // There is no default case: a kind not listed here would get its body but no collider,
        // agent or behaviour.
        switch (c.kind) {
            case CreatureKind::Statue: buildStatue(root, *m); break;
            case CreatureKind::Shy: buildShy(root, *m); break;
            case CreatureKind::Doctor: buildDoctor(root, *m); break;
            case CreatureKind::Old: buildOld(root, *m); break;
            case CreatureKind::Rolling: buildRolling(root, *m); break;
            case CreatureKind::Forest: buildForest(root, *m); break;
            case CreatureKind::Hunter: buildHunter(root, *m); break;
            case CreatureKind::Invisible: buildInvisible(root, *m); break;
            case CreatureKind::Darting: buildDarting(root, *m); break;
        }
        // Hunters and the forest creature come and go with the room that holds them: a save's
        // copy of its own would come back without the markers and spawn point the room gives it.
        if (c.kind != CreatureKind::Hunter && c.kind != CreatureKind::Forest) root.addComponent<customrooms::LevelObject>();
        // An empty name leaves the marker off altogether.
        if (!c.npcName.empty()) root.addComponent<creatures::NPC>().NPCName = c.npcName;
    });
}

}  // namespace builtin
