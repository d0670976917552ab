/*
 * Filters, envelopes, oscillators and whole-clip operations from which clips are built. The
 * filters carry state from one sample to the next, so each needs its own object and samples in
 * time order. Envelopes and oscillators depend on their arguments alone.
 */
#include "contentgen/synth.hpp"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {
constexpr float kTwoPi = 6.28318530718f;
}

OnePole::OnePole(float cutoffHz) { setCutoff(cutoffHz); }

void OnePole::setCutoff(float cutoffHz) {
    // The clamp stays below half the sample rate and keeps a_ between 0 and 1. A cutoff of 1000 Hz
    // gives about 0.25, a quarter of the way to the input per sample.
    a_ = 1.0f - std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0f, kSampleRate * 0.49f) / static_cast<float>(kSampleRate));
}

float OnePole::lowPass(float x) {
    z_ += a_ * (x - z_);
    return z_;
}

BandPass::BandPass(float centreHz, float q) { set(centreHz, q); }

void BandPass::set(float centreHz, float q) {
    float w = kTwoPi * std::clamp(centreHz, 20.0f, kSampleRate * 0.45f) / static_cast<float>(kSampleRate);
    float alpha = std::sin(w) / (2.0f * std::max(q, 0.1f));
    float a0 = 1.0f + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0f * std::cos(w) / a0;
    a2_ = (1.0f - alpha) / a0;
}

float BandPass::process(float x) {
    float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value is saved before the newer one is overwritten; x1_ serves only as this delay.
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return y;
}

float hit(float t, float start, float attack, float decay) {
    if (t < start) return 0;
    float local = t - start;
    // With an attack of 0 this branch is never taken and the fall starts from 1.
    if (local < attack) return attack > 0 ? local / attack : 1.0f;
    return std::exp(-(local - attack) / std::max(decay, 1e-4f));
}

float swell(float t, float length, float in, float out) {
    if (t < 0 || t > length) return 0;
    float a = in > 0 ? std::min(1.0f, t / in) : 1.0f;
    float b = out > 0 ? std::min(1.0f, (length - t) / out) : 1.0f;
    return std::min(a, b);
}

float saw(double phase) { return static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0); }
float square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0f : -1.0f; }
float sine(double phase) { return static_cast<float>(std::sin(phase * 6.283185307179586)); }

void mixInto(Samples& into, const Samples& source, std::size_t offset, float gain) {
    if (into.size() < offset + source.size()) into.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) into[offset + i] += source[i] * gain;
}

void normalize(Samples& s, float peak) {
    float loudest = 0;
    for (float x : s) loudest = std::max(loudest, std::fabs(x));
    if (loudest < 1e-6f) return;
    for (float& x : s) x *= peak / loudest;
}

void fadeEdges(Samples& s, float seconds) {
    // Half the clip at most, so the two fades never overlap.
    std::size_t n = std::min(samplesFor(seconds), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void echo(Samples& s, float delaySeconds, float feedback, float wet) {
    std::size_t d = std::max<std::size_t>(1, samplesFor(delaySeconds));
    Samples out = s;
    // Reads values already echoed, so repeats repeat: at feedback 0.5 a peak of 1 returns as 0.5,
    // then 0.25.
    for (std::size_t i = d; i < out.size(); ++i) out[i] += out[i - d] * feedback;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = s[i] * (1.0f - wet) + out[i] * wet;
}

}  // namespace contentgen
