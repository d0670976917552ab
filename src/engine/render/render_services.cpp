/*
 * Gives a world the four systems that drawing and input look up, testing for each one separately,
 * so a repeated call adds nothing and existing settings survive.
 */
#include "engine/render/render_services.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/visibility.hpp"

namespace engine {

void addRenderServices(World& world) {
    if (!world.system<Screen>()) world.addSystem<Screen>();
    if (!world.system<Input>()) world.addSystem<Input>();
    if (!world.system<RenderSettings>()) world.addSystem<RenderSettings>();
    if (!world.system<Visibility>()) world.addSystem<Visibility>();
}

}  // namespace engine
