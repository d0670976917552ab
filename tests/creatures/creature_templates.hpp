#pragma once
// The creatures as the built-in templates make them, reduced to what their
// behaviour reads: agents, colliders, the body meshes that count as seen, the
// sources and the named clips.
#include <string>

#include "creatures/zev049_ai.hpp"
#include "creatures/zev096_ai.hpp"
#include "creatures/zev106_ai.hpp"
#include "creatures/zev173_ai.hpp"
#include "creatures/zev173_teleport.hpp"
#include "creatures/zev066.hpp"
#include "creatures/zev372_ai.hpp"
#include "creatures/zev860_ai.hpp"
#include "creatures/zev939_ai.hpp"
#include "creatures/zev966_ai.hpp"
#include "engine/anim/animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/renderers.hpp"

namespace creaturetest {

using engine::Vec3;

inline engine::AudioSource& sourceOn(engine::GameObject& parent, const char* name) {
    return parent.createChild(name).addComponent<engine::AudioSource>();
}

// A named clip that poses nothing, so the animation players have something to play.
inline engine::AnimationClipPtr pose(std::string name) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::move(name);
    c->length = 1;
    c->wrapMode = engine::WrapMode::Loop;
    return c;
}

inline engine::Animation& animationWith(engine::GameObject& root, std::initializer_list<const char*> clips) {
    auto& animation = root.addComponent<engine::Animation>();
    animation.playAutomatically = false;
    for (const char* name : clips) animation.addClip(pose(name));
    return animation;
}

// The clip that leads once the fades have run: the playing one of most weight.
inline std::string leading(const engine::Animation& animation, std::initializer_list<const char*> clips) {
    std::string best;
    float weight = -1;
    for (const char* name : clips)
        if (engine::AnimationState* s = animation.state(name); s && s->isPlaying() && s->weight() > weight) {
            weight = s->weight();
            best = name;
        }
    return best;
}

// A walking body: an agent, and a capsule that the navigation build leaves out.
inline engine::NavMeshAgent& walker(engine::GameObject& root, float unit) {
    auto& agent = root.addComponent<engine::NavMeshAgent>();
    agent.setAcceleration(400);
    agent.setAngularSpeed(1000);
    auto& capsule = root.addComponent<engine::CapsuleCollider>();
    capsule.setCenter({0, unit, 0});
    capsule.setRadius(0.4f * unit);
    capsule.setHeight(2 * unit);
    root.addComponent<engine::Rigidbody>().setIsKinematic(true);
    return agent;
}

// The statue as the built-in template makes it, in the model's own units
// (the statue grows to its scale when it starts).
inline engine::TemplatePtr statueTemplate() {
    return engine::makeTemplate("173", [](engine::GameObject& root) {
        const float unit = 1 / creatures::ZEV173AI::kScale;
        root.setTag("zev173");
        walker(root, unit).setStoppingDistance(1.2f);
        auto& body = root.createChild("Body").addComponent<engine::SkinnedMeshRenderer>();
        body.mesh = engine::makeBoxMesh(Vec3{0.8f, 2, 0.8f} * unit);
        body.transform().setLocalPosition({0, unit, 0});
        auto& box = root.createChild("Box");
        box.setActive(false);
        auto& ai = root.addComponent<creatures::ZEV173AI>();
        ai.audio = &sourceOn(root, "Snap");
        ai.audiomoving = &sourceOn(root, "Drag");
        ai.audiohorror = &sourceOn(root, "Horror");
        ai.audioRattle = &sourceOn(root, "Rattle");
        ai.cont_box = &box;
        root.addComponent<creatures::ZEV173Teleport>();
    });
}

inline constexpr std::initializer_list<const char*> kShyClips = {"idle", "walk", "panic", "run", "jump"};

// The shy creature, its face a mesh at head height that no collider covers.
inline engine::TemplatePtr shyTemplate() {
    return engine::makeTemplate("096", [](engine::GameObject& root) {
        auto& ai = root.addComponent<creatures::ZEV096AI>();
        ai.agent = &walker(root, 1);
        ai.animation = &animationWith(root, kShyClips);
        ai.main = &sourceOn(root, "Main");
        ai.chaseSource = &sourceOn(root, "ChaseMusic");
        auto& face = root.createChild("Face");
        face.transform().setLocalPosition({0, 2.4f, 0});
        face.addComponent<engine::MeshRenderer>().mesh = engine::makeBoxMesh({0.4f, 0.4f, 0.2f});
        ai.rayCastObject = &face;
    });
}

inline constexpr std::initializer_list<const char*> kDoctorClips = {"walk", "idle", "walk_detected", "kill"};

inline engine::TemplatePtr doctorTemplate() {
    return engine::makeTemplate("049", [](engine::GameObject& root) {
        auto& ai = root.addComponent<creatures::ZEV049AI>();
        ai.agent = &walker(root, 1);
        ai.agent->setSpeed(2);
        ai.anim = &animationWith(root, kDoctorClips);
        ai.breath = &sourceOn(root, "Breath");
        ai.voice = &sourceOn(root, "Voice");
        ai.footSteps = &sourceOn(root, "FootSteps");
    });
}

// The old creature: named "106" as its saved identity names it, its chase
// music on its own object, the other sources below it.
inline engine::TemplatePtr oldTemplate() {
    return engine::makeTemplate("106", [](engine::GameObject& root) {
        root.setName("106");
        root.setTag("zev106");
        root.addComponent<engine::AudioSource>();
        animationWith(root, {"walk", "rise"});
        const float unit = 1 / creatures::ZEV106AI::kScale;
        auto& body = root.createChild("Body").addComponent<engine::SkinnedMeshRenderer>();
        body.mesh = engine::makeBoxMesh(Vec3{0.8f, 2, 0.8f} * unit);
        auto& ai = root.addComponent<creatures::ZEV106AI>();
        ai.aud2 = &sourceOn(root, "Aud2");
        ai.aud3 = &sourceOn(root, "Catch");
        ai.breath = &sourceOn(root, "Breath");
        ai.decal = engine::makeTemplate("Decal", [](engine::GameObject& decal) { decal.setTag("Decal"); });
    });
}

inline constexpr std::initializer_list<const char*> kRollingClips = {"idle", "walk"};

inline engine::TemplatePtr rollingTemplate() {
    return engine::makeTemplate("066", [](engine::GameObject& root) {
        auto& ai = root.addComponent<creatures::ZEV066>();
        ai.agent = &walker(root, 0.5f);
        ai.anim = &animationWith(root, kRollingClips);
        ai.roll = &sourceOn(root, "Roll");
        ai.sounds = &sourceOn(root, "Sounds");
    });
}

inline constexpr std::initializer_list<const char*> kForestClips = {"run", "attack"};

inline engine::TemplatePtr forestTemplate() {
    return engine::makeTemplate("860", [](engine::GameObject& root) {
        auto& ai = root.addComponent<creatures::ZEV860AI>();
        ai.agent = &walker(root, 1);
        ai.agent->setSpeed(6);
        ai.anim = &animationWith(root, kForestClips);
    });
}

inline constexpr std::initializer_list<const char*> kHunterClips = {"idle", "attack1", "attack2", "walk", "run"};

// A hunter on its loop, with the sphere whose touch of the player starts a hunt.
inline engine::TemplatePtr hunterTemplate() {
    return engine::makeTemplate("939", [](engine::GameObject& root) {
        auto& touch = root.addComponent<engine::SphereCollider>();
        touch.setIsTrigger(true);
        touch.setCenter({0, 1, 0});
        touch.setRadius(1.2f);
        auto& ai = root.addComponent<creatures::ZEV939AI>();
        ai.agent = &walker(root, 1);
        ai.agent->setSpeed(2);
        ai.anim = &animationWith(root, kHunterClips);
        ai.way = true;
        ai.aud = &sourceOn(root, "Voice");
        ai.hitAud = &sourceOn(root, "Bite");
        ai.foot = &sourceOn(root, "Steps");
    });
}

inline constexpr std::initializer_list<const char*> kInvisibleClips = {"walk", "idle", "attack", "echo"};

// Its body below the object tagged "966", as the worn items and the culling find it.
inline engine::TemplatePtr invisibleTemplate() {
    return engine::makeTemplate("966", [](engine::GameObject& root) {
        root.setTag("966");
        auto& ai = root.addComponent<creatures::ZEV966AI>();
        ai.agent = &walker(root, 1);
        ai.anim = &animationWith(root, kInvisibleClips);
        ai.source = &sourceOn(root, "Voice");
        auto& body = root.createChild("Body").addComponent<engine::SkinnedMeshRenderer>();
        body.mesh = engine::makeBoxMesh({0.6f, 2, 0.4f});
        body.transform().setLocalPosition({0, 1, 0});
    });
}

inline engine::TemplatePtr dartingTemplate() {
    return engine::makeTemplate("zev372", [](engine::GameObject& root) {
        auto& body = root.createChild("Body").addComponent<engine::SkinnedMeshRenderer>();
        body.mesh = engine::makeBoxMesh({0.4f, 0.2f, 0.6f});
        root.addComponent<creatures::ZEV372AI>().root = &body.gameObject();
    });
}

}  // namespace creaturetest
