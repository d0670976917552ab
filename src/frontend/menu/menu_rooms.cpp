/*
 * Copies a fixed set of built-in rooms into the world as lifeless scenery. A resources manager is
 * created and configured first, because the room templates are then looked up in it by name. Each
 * copy is stripped of what neither draws nor lights, and the caller gets handles to the holders
 * above the copies, so activating a holder is what reveals its room.
 */
#include "frontend/menu/menu_rooms.hpp"

#include <string>

#include "content/lookup/builtin_content.hpp"
#include "content/lookup/resources_manager.hpp"
#include "engine/core/world.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderers.hpp"

namespace frontend {

namespace {

// One room of each zone.
constexpr const char* kMenuRooms[] = {"start", "room3storage", "room2cafeteria"};

bool drawsOrLights(const engine::Component& c) {
    return dynamic_cast<const engine::Renderer*>(&c) || dynamic_cast<const engine::Light*>(&c) ||
           dynamic_cast<const engine::LensFlare*>(&c);
}

// Hidden rooms have not woken yet, so what is taken away never runs.
void keepOnlyScenery(engine::World& world, engine::Transform& t) {
    for (const auto& c : t.gameObject().components())
        if (!drawsOrLights(*c)) world.destroy(*c);
    for (engine::Transform* child : t.children()) keepOnlyScenery(world, *child);
}

}  // namespace

std::vector<engine::Handle<engine::GameObject>> buildMenuRooms(engine::World& world) {
    std::vector<engine::Handle<engine::GameObject>> rooms;
    const auto* builtIn = world.find<content::BuiltinContent>();
    if (!builtIn) return rooms;
    auto& resources = world.createObject("ResourcesManager").addComponent<content::ResourcesManager>();
    builtIn->configure(resources);
    for (const char* name : kMenuRooms) {
        const engine::TemplatePtr room = resources.GetObject(name);
        // A skipped room leaves no gap, so an index into the result need not match one into
        // kMenuRooms.
        if (!room) continue;
        engine::GameObject& holder = world.createObject(std::string("MenuRoom ") + name);
        // The holder has to be inactive before the copy is made below it; otherwise the room's
        // scripts could wake before keepOnlyScenery removes them.
        holder.setActive(false);
        engine::GameObject& copy = world.instantiate(room, &holder.transform());
        keepOnlyScenery(world, copy.transform());
        rooms.emplace_back(&holder);
    }
    return rooms;
}

}  // namespace frontend
