#pragma once

namespace engine {
class World;
}

namespace frontend {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kChooserScene = "FirstGameStart";

// The splash: the game's title card, then a word on how to play it.
void buildSplash(engine::World& world);
// The first chooser: the built-in content or the mod browser, and the frame-rate cap.
void buildFirstChooser(engine::World& world);

}  // namespace frontend
