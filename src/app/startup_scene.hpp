#pragma once
// The scene the game opens with until the front end exists: a lit, foggy
// room with a few props and a free-look camera.
namespace engine {
class World;
}

namespace app {

void buildStartupScene(engine::World& world);

}  // namespace app
