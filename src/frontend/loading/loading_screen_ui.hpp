#pragma once

namespace engine {
class World;
}

namespace frontend {

class ZEVLoading;

// The loading screen's object: a canvas over everything with the slideshow's
// widgets, the status line, the error panel with its way back to the menu, the
// music and the "ready" sound, and the loading screen itself. The caller adds
// the door spawner and wires the scene's objects.
ZEVLoading& createLoadingScreen(engine::World& world);

}  // namespace frontend
