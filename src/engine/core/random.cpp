#include "engine/core/random.hpp"

#include <cmath>
#include <random>

#include "engine/core/math.hpp"

namespace engine {
namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;  // fixed odd stream
}  // namespace

void Random::seed(std::uint64_t s) {
    state_ = 0;
    nextU32();
    state_ += s;
    nextU32();
}

std::uint32_t Random::nextU32() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    auto rot = static_cast<std::uint32_t>(old >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int Random::range(int lo, int hi) {
    if (hi <= lo) {
        nextU32();  // an empty range still uses up its draw, so later draws don't shift
        return lo;
    }
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection keeps every value equally likely; the threshold is the part of
    // 2^32 that does not divide evenly by the span.
    auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
    std::uint32_t r;
    do {
        r = nextU32();
    } while (r < threshold);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(nextU32() >> 8U) / 16777215.0f;
}

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 p = insideUnitSphere();
        float m = p.magnitude();
        if (m > 1e-4f) return p / m;
    }
}

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

}  // namespace engine
