#pragma once

namespace engine {
class World;
}

namespace frontend {

// The generation scene: the hub, the map generator, the navigation surface,
// the loading screen with its door spawner, the outbreak's alarm and sounds,
// and the on-screen controls of play.
void buildGenerationScene(engine::World& world);

// The facility's dim ambient light and the fog colours of its cameras, for every
// scene that shows its rooms.
void darkFacilityLook(engine::World& world);

}  // namespace frontend
