#pragma once

namespace engine {
class World;
}

namespace frontend {

// "GameStart": the start-up again, with the content set the stored "mod"
// setting names: the built-in set's start scene, or the mod start scene; the
// first chooser while none is stored.
void buildGameStart(engine::World& world);

// "ModGame": the content owner with a mod to load, the loading text, the file
// and queue bars, and a way back to the built-in content shown if the load stops.
void buildModGame(engine::World& world);

}  // namespace frontend
