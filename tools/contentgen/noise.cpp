/*
 * Builds repeating noise from Perlin noise whose lattice wraps after a whole number of cells, with
 * tileFbm summing several calls of tileNoise.
 */
#include "contentgen/noise.hpp"

#include <stb/stb_perlin.h>

namespace contentgen {
namespace {

// Perlin wrapping needs a power of two no larger than 256: 5 gives 8, 300 gives 256, and zero or
// less gives 1.
int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n && p < 256) p *= 2;
    return p;
}

}  // namespace

float tileNoise(float u, float v, int frequency, int seed) {
    int f = powerOfTwoAtLeast(frequency);
    // Whole-number z planes are where the lattice gradients cancel; offset them.
    return stb_perlin_noise3(u * static_cast<float>(f), v * static_cast<float>(f),
                             static_cast<float>(seed % 97) * 1.37f + 0.5f, f, f, 0);
}

float tileFbm(float u, float v, int frequency, int octaves, int seed) {
    float sum = 0, amplitude = 0.5f, norm = 0;
    int f = frequency;
    for (int i = 0; i < octaves; ++i) {
        sum += tileNoise(u, v, f, seed + i * 13) * amplitude;
        norm += amplitude;
        amplitude *= 0.5f;
        f *= 2;
    }
    // Dividing by the summed weights (0.875 for three octaves) keeps the range independent of the
    // octave count; no octaves give 0.
    return norm > 0 ? sum / norm : 0;
}

}  // namespace contentgen
