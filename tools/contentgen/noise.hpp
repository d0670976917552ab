#pragma once
// Smooth noise that tiles: a picture painted with it repeats without seams
// across a wall or a floor.

namespace contentgen {

// Noise over the unit square in about -1..1, repeating at u and v = 0 and 1.
// `frequency` is the number of cells across and is rounded up to a power of two;
// `seed` picks one of many independent patterns.
float tileNoise(float u, float v, int frequency, int seed);
// Octaves of tileNoise, each twice as fine and half as strong; about -1..1.
float tileFbm(float u, float v, int frequency, int octaves, int seed);

}  // namespace contentgen
