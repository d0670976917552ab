#pragma once
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

// The game's one random generator: PCG32 (64-bit linear congruential state,
// XSH-RR output permutation, fixed stream), so that a seed gives the same
// facility on every machine and standard library.
//
//  - range(int lo, int hi) draws from [lo, hi); an empty range returns lo
//    and still uses up one draw.
//  - range(float lo, float hi) draws from [lo, hi], both ends included.
//  - value() draws from [0, 1], both ends included.
class Random {
public:
    Random() { seed(0); }
    explicit Random(std::uint64_t s) { seed(s); }

    void seed(std::uint64_t s);
    std::uint32_t nextU32();

    int range(int lo, int hi);
    float range(float lo, float hi);
    float value();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();

private:
    std::uint64_t state_ = 0;
};

// A seed from the operating system's entropy, for what must differ from one
// start of the program to the next (a new game's facility). Never for game
// logic that tests pin.
std::uint64_t entropySeed();

}  // namespace engine
