#pragma once
// Reading a texture's pixels on the CPU, as hit tests over artwork need.
#include <string>

#include "engine/core/assets.hpp"

namespace engine {

// True when the texture holds the width * height * 4 bytes its size promises;
// otherwise false with what is wrong in `error`.
bool readablePixels(const Texture& texture, std::string* error);

// The colour at (u, v) in 0..1 units, v up from the bottom row as the renderer
// maps it, blended from the four nearest pixels; outside 0..1 the edge pixels
// continue. Clear for a texture whose pixels can't be read.
Color sampleBilinear(const Texture& texture, float u, float v);

}  // namespace engine
