#pragma once
// Small building blocks for synthesised sounds: mono float samples at one rate.
#include <algorithm>
#include <vector>

#include "engine/core/random.hpp"

namespace contentgen {

inline constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

inline std::size_t samplesFor(float seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(kSampleRate));
}
inline float timeOf(std::size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }

// First-order low-pass (and, as the difference to its input, high-pass).
class OnePole {
public:
    explicit OnePole(float cutoffHz);
    void setCutoff(float cutoffHz);
    float lowPass(float x);
    float highPass(float x) { return x - lowPass(x); }

private:
    float a_ = 0;
    float z_ = 0;
};

// A resonant band-pass of constant peak gain.
class BandPass {
public:
    BandPass(float centreHz, float q);
    void set(float centreHz, float q);
    float process(float x);

private:
    float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// 0 before `start`, a linear rise over `attack`, then an exponential fall with
// the time constant `decay`.
float hit(float t, float start, float attack, float decay);
// Rises over `in`, holds, falls over `out`, for a sound of `length`.
float swell(float t, float length, float in, float out);

// A band-limited-enough sawtooth from a running phase in cycles.
float saw(double phase);
float square(double phase);
float sine(double phase);

// Adds `source` into `into` from `offset` on, scaled, growing `into` as needed.
void mixInto(Samples& into, const Samples& source, std::size_t offset, float gain);
// Scales so that the loudest sample is `peak`; silence stays silent.
void normalize(Samples& s, float peak);
// Short fades at both ends, so no clip starts or stops with a click.
void fadeEdges(Samples& s, float seconds);
// A feedback echo, for large rooms and the public-address speakers.
void echo(Samples& s, float delaySeconds, float feedback, float wet);

}  // namespace contentgen
