#pragma once
// The opening's cell block for the story's tests: a walkable floor, the intro's
// voice lines by name, and guards built as the opening's are: a body with its
// navigation agent and voice, and a model that plays their clips.
#include <memory>
#include <string>

#include "engine/anim/animation.hpp"
#include "engine/nav/nav_mesh_agent.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "story_scene.hpp"

namespace storytest {

inline engine::AnimationClipPtr pose(const char* name) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = 1;
    return c;
}

struct IntroScene : StoryScene {
    engine::GameObject* floor = nullptr;
    engine::NavMeshSurface* surface = nullptr;

    IntroScene() {
        sounds().UlgrinGuard = {clip("BeforeDoorOpen"), clip("CellGas1"),       clip("CellGas2"),
                                clip("EscortDone1"),    clip("EscortDone2"),    clip("EscortDone3"),
                                clip("EscortDone4"),    clip("EscortDone5"),    clip("Escort1"),
                                clip("Escort2"),        clip("ExitCell"),       clip("ExitCellRefuse1"),
                                clip("ExitCellRefuse2")};
        sounds().GuardConversations = {clip("Conversation1a"), clip("Conversation1b"), clip("Conversation2a"),
                                       clip("Conversation2b"), clip("Conversation3a"), clip("Conversation3b"),
                                       clip("Conversation4a"), clip("Conversation4b")};
        sounds().GunshotSFX = clip("Gunshot");
        floor = &world.createObject("Floor");
        auto& ground = world.createObject("Ground", &floor->transform());
        ground.transform().setPosition({0, -0.25f, 0});
        ground.addComponent<engine::BoxCollider>().setSize({80, 0.5f, 80});
        surface = &floor->addComponent<engine::NavMeshSurface>();
        surface->setCollectObjects(engine::NavMeshSurface::Collect::Children);
        surface->buildNavMesh();
    }

    // A guard's body on the floor: its agent and voice, and its model below it.
    engine::GameObject& guardBody(const char* name, engine::Vec3 at) {
        auto& body = world.createObject(name);
        body.transform().setPosition(at);
        auto& agent = body.addComponent<engine::NavMeshAgent>();
        agent.setSpeed(2);
        body.addComponent<engine::AudioSource>();
        body.createChild("Model").addComponent<engine::Animation>();
        return body;
    }
    void putPlayer(engine::Vec3 at) { player.object->transform().setPosition(at); }
    std::vector<std::string> heardOn(std::string_view object) { return clipsStartedOn(object); }
};

}  // namespace storytest
