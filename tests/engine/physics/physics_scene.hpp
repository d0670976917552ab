#pragma once
// Small scenes for physics and navigation tests.
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace physics_scene {

using namespace engine;

inline BoxCollider& addBox(World& world, std::string name, Vec3 center, Vec3 size, bool trigger = false) {
    GameObject& o = world.createObject(std::move(name));
    o.transform().setPosition(center);
    auto& box = o.addComponent<BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return box;
}

// A floor whose top is at y = 0, spanning x and z from lo to hi.
inline BoxCollider& addFloor(World& world, Vec3 lo, Vec3 hi, std::string name = "floor") {
    return addBox(world, std::move(name), {(lo.x + hi.x) / 2, -0.25f, (lo.z + hi.z) / 2}, {hi.x - lo.x, 0.5f, hi.z - lo.z});
}

// A closed box room around the origin: inner floor from -half to +half, walls of the given height.
inline void addRoom(World& world, float half, float height) {
    const float t = 0.5f;
    addFloor(world, {-half - t, 0, -half - t}, {half + t, 0, half + t});
    addBox(world, "ceiling", {0, height + t / 2, 0}, {2 * half + 2 * t, t, 2 * half + 2 * t});
    addBox(world, "east", {half + t / 2, height / 2, 0}, {t, height, 2 * half});
    addBox(world, "west", {-half - t / 2, height / 2, 0}, {t, height, 2 * half});
    addBox(world, "north", {0, height / 2, half + t / 2}, {2 * half, height, t});
    addBox(world, "south", {0, height / 2, -half - t / 2}, {2 * half, height, t});
}

// A player-sized controller standing with its feet at `feet`.
inline CharacterController& addPlayer(World& world, Vec3 feet, std::string name = "Player") {
    GameObject& o = world.createObject(std::move(name));
    o.setTag("Player");
    auto& cc = o.addComponent<CharacterController>();
    cc.setRadius(0.4f);
    cc.setHeight(1.8f);
    cc.setCenter({0, 0.9f, 0});
    o.transform().setPosition(feet);
    return cc;
}

// Remembers every physics message its object hears, with the frame it came in.
struct Listener : Component {
    std::vector<std::string> heard;
    void note(const char* what, Collider& other) {
        heard.push_back(std::string(what) + ":" + other.gameObject().name() + "@" +
                        std::to_string(world().time().frameCount));
    }
    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    // Messages of one kind only, without frames.
    std::vector<std::string> only(const std::string& what) const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (h.rfind(what + ":", 0) == 0) out.push_back(h.substr(0, h.find('@')));
        return out;
    }
    // Enter and exit, in order, without frames.
    std::vector<std::string> transitions() const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (h.rfind("stay:", 0) != 0) out.push_back(h.substr(0, h.find('@')));
        return out;
    }
};

}  // namespace physics_scene
