#pragma once
// The player's part of the play screen: the black and white images that cover
// it, under everything else, and the blink and stamina meters in its upper left,
// each with its icon and 20 segments.
namespace engine {
class World;
}

namespace player {

class Blink;
class Stamina;

struct PlayOverlay {
    Blink* blink = nullptr;
    Stamina* stamina = nullptr;
};

// Onto the play screen's canvas "PlayHud"; nothing when the scene has none.
PlayOverlay addPlayOverlay(engine::World& world);

}  // namespace player
