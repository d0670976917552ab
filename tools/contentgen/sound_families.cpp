/*
 * Turns a sound rule and a seed into a finished buffer of samples. synthesize finds the rule's
 * family in a table and passes it a Voice, and the family function mixes tones and filtered noise
 * into one buffer, largely through the shared helpers; fading and levelling follow for all
 * families alike. Variants are plain text comparisons, and one that a family does not test for
 * gets that family's default sound. All randomness in a clip comes from a single generator in call
 * order, so adding, removing or moving a draw changes what the later draws receive.
 */
#include "contentgen/sound_families.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace contentgen {
namespace {

// Passed by non-const reference because each draw advances the shared generator. It holds only
// references to the rule and the generator, so it must not outlive the synthesize call that made
// it.
struct Voice {
    const SoundRule& rule;
    engine::Random& random;
    bool closing;
    float pitch;  // the rule's pitch with a little variation per clip
    // A positive length in the rule wins over the family's default; zero or less means the
    // default.
    float length(float fallback) const { return rule.length > 0 ? rule.length : fallback; }
    bool is(std::string_view variant) const { return rule.variant == variant; }
    float noise() { return random.range(-1.0f, 1.0f); }
};

using Family = std::function<Samples(Voice&)>;

// A low thump, the body of every impact.
void thump(Samples& s, float at, float hz, float decay, float gain) {
    double phase = 0;
    for (std::size_t i = samplesFor(at); i < s.size(); ++i) {
        float t = timeOf(i) - at;
        // Frequency starts at 1.5 times hz and settles with a 20 ms time constant: for 100 Hz it
        // is 150 at the start and about 118 after 20 ms. Summing the phase step by step keeps the
        // wave continuous while the frequency moves. Phases here count cycles and are not wrapped,
        // so the oscillators have to accept values above 1.
        phase += hz * (1.0f + 0.5f * std::exp(-t / 0.02f)) / kSampleRate;
        s[i] += sine(phase) * hit(t, 0, 0.002f, decay) * gain;
    }
}

// Filtered noise shaped by an envelope function of time.
void noiseBurst(Samples& s, Voice& v, float cutoffHz, bool high, const std::function<float(float)>& envelope,
                float gain) {
    // The filter starts fresh for each call and runs over the whole buffer, even where the
    // envelope is silent. A call therefore uses one random draw per sample, and changing a clip's
    // length shifts all draws after it.
    OnePole filter(cutoffHz);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float n = v.noise();
        float x = high ? filter.highPass(n) : filter.lowPass(n);
        s[i] += x * envelope(timeOf(i)) * gain;
    }
}

void ring(Samples& s, Voice& v, float at, float hz, float q, float decay, float gain) {
    BandPass band(hz, q);
    for (std::size_t i = samplesFor(at); i < s.size(); ++i) {
        float t = timeOf(i) - at;
        // A noise click of about 10 ms excites a narrow band, which then sounds at hz; the second
        // envelope sets how long it lasts. The factor 8 makes up for the energy the narrow filter
        // removes.
        s[i] += band.process(v.noise() * hit(t, 0, 0.001f, 0.01f)) * 8.0f * gain * hit(t, 0, 0.001f, decay);
    }
}

Samples step(Voice& v) {
    // The "runmetal" variant sets both flags, so it gets the short running length and the metal
    // partials.
    const bool run = v.is("run") || v.is("runmetal");
    const bool metal = v.is("metal") || v.is("runmetal");
    Samples s(samplesFor(v.length(v.is("pd") ? 0.32f : run ? 0.16f : 0.22f)), 0.0f);
    // Drawn before the branches although only the last one uses it; moving it would change the
    // forest and "pd" clips for the same seed.
    const float scuff = v.random.range(0.04f, 0.07f);
    if (v.is("forest")) {
        // Crackle: 4 ms grains of high-passed noise scattered over the first 0.1 s, above one
        // softer low-passed footfall.
        for (int grain = 0; grain < v.random.range(10, 18); ++grain) {
            float at = v.random.range(0.0f, 0.1f);
            noiseBurst(
                s, v, 2500, true, [at](float t) { return hit(t, at, 0.001f, 0.004f); }, 0.6f);
        }
        noiseBurst(
            s, v, 700, false, [](float t) { return hit(t, 0, 0.004f, 0.05f); }, 0.7f);
    } else if (v.is("pd")) {
        noiseBurst(
            s, v, 350 * v.pitch, false, [](float t) { return hit(t, 0, 0.01f, 0.08f); }, 1.0f);
        double phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            // The tone slides from 220 to 70 Hz over 0.2 s and then holds, so it is at 145 Hz
            // after 0.1 s, before pitch is applied.
            phase += (220.0f - 150.0f * std::min(t / 0.2f, 1.0f)) * v.pitch / kSampleRate;
            s[i] += sine(phase) * hit(t, 0.02f, 0.02f, 0.08f) * 0.25f;
        }
    } else {
        // One cutoff serves both contacts: the first at full gain, then a quieter and brighter one
        // 40 to 70 ms later.
        float cutoff = (v.is("heavy") ? 500.0f : 1100.0f) * v.pitch * v.random.range(0.85f, 1.15f);
        noiseBurst(
            s, v, cutoff, false, [](float t) { return hit(t, 0, 0.003f, 0.035f); }, 1.0f);
        noiseBurst(
            s, v, cutoff * 1.5f, false, [scuff](float t) { return hit(t, scuff, 0.004f, 0.03f); }, 0.4f);
        thump(s, 0, (v.is("heavy") ? 50.0f : 85.0f) * v.pitch, v.is("heavy") ? 0.09f : 0.03f, 0.6f);
        if (metal)
            for (float hz : {1900.0f, 3150.0f, 4400.0f})
                ring(s, v, 0, hz * v.random.range(0.95f, 1.05f), 30, 0.07f, 0.35f);
    }
    if (run) normalize(s, 1.0f);
    return s;
}

// The "budge" and "wood" variants build their own sound and return early; the others share the
// motor path below, where latch, motor, rushing air and final thump are layered.
Samples door(Voice& v) {
    if (v.is("budge")) {  // a locked door rattling in its frame
        Samples s(samplesFor(v.length(0.6f)), 0.0f);
        for (float at : {0.02f, 0.16f, 0.3f}) thump(s, at, 95 * v.pitch, 0.04f, 0.8f);
        noiseBurst(
            s, v, 1500, false, [](float t) { return hit(t, 0.02f, 0.002f, 0.03f) + hit(t, 0.16f, 0.002f, 0.03f); },
            0.5f);
        return s;
    }
    if (v.is("wood")) {
        Samples s(samplesFor(v.length(0.9f)), 0.0f);
        BandPass body(900 * v.pitch, 4);
        double phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            // The frequency wanders slowly between 100 and 180 Hz, while a fresh random offset at
            // each sample roughens the creak.
            phase += (140.0f + 40.0f * std::sin(t * 9.0f + v.random.range(0.0f, 0.2f))) * v.pitch / kSampleRate;
            s[i] += body.process(saw(phase)) * swell(t, 0.7f, 0.1f, 0.2f) * 1.5f;
        }
        // Closing gives one knock just as the creak ends; opening gives three while it is still
        // sounding.
        for (float at : v.closing ? std::vector<float>{0.72f} : std::vector<float>{0.05f, 0.22f, 0.4f})
            thump(s, at, 110, 0.05f, 0.6f);
        return s;
    }
    const bool big = v.is("big"), elevator = v.is("elevator"), hiss = v.is("checkpoint") || v.is("airlock");
    const float length = v.length(big ? 2.6f : hiss ? 2.0f : v.is("fast") ? 0.6f : 1.3f);
    Samples s(samplesFor(length), 0.0f);
    // The moment the door stops. The motor and the air fade towards it and the thump lands on it:
    // 1.05 s in a default 1.3 s clip. A length set by a rule must exceed the part taken off here.
    const float motorEnd = length - (big ? 0.45f : 0.25f);
    // Two notes announce an opening elevator, the higher one 0.18 s after the lower.
    if (elevator && !v.closing)
        for (float hz : {880.0f, 1318.5f}) {
            double phase = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                phase += hz / kSampleRate;
                s[i] += sine(phase) * hit(timeOf(i), hz > 1000 ? 0.18f : 0.0f, 0.005f, 0.25f) * 0.35f;
            }
        }
    noiseBurst(
        s, v, 3000, true, [](float t) { return hit(t, 0, 0.001f, 0.01f); }, 0.5f);  // the latch
    const float base = (big ? 42.0f : 68.0f) * v.pitch * v.random.range(0.92f, 1.08f);
    OnePole tone(big ? 300.0f : 650.0f);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // Opening raises the motor from 0.9 to 1.1 times its base frequency, and closing runs the
        // same slide downwards.
        float glide = v.closing ? 1.1f - 0.2f * t / length : 0.9f + 0.2f * t / length;
        phase += base * glide / kSampleRate;
        // The second saw sits slightly above the octave, so the two beat slowly instead of fusing:
        // about 0.7 times a second at 68 Hz.
        float motor = tone.lowPass(saw(phase) + 0.5f * saw(phase * 2.01));
        s[i] += motor * swell(t - 0.05f, motorEnd - 0.05f, 0.15f, 0.2f) * 0.6f;
    }
    BandPass whoosh(hiss ? 3000.0f : 700.0f, hiss ? 0.7f : 1.2f);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] +=
            whoosh.process(v.noise()) * swell(timeOf(i), motorEnd, hiss ? 0.05f : 0.3f, 0.3f) * (hiss ? 0.9f : 0.35f);
    thump(s, motorEnd, big ? 45.0f : 70.0f, big ? 0.25f : 0.08f, v.closing ? 1.0f : 0.5f);
    noiseBurst(
        s, v, 600, false, [motorEnd](float t) { return hit(t, motorEnd, 0.002f, 0.05f); }, v.closing ? 0.8f : 0.4f);
    return s;
}

void beep(Samples& s, float at, float seconds, float hz, float gain, bool buzz = false) {
    double phase = 0;
    // The end is clamped to the buffer, so a rule with a short length cuts the beep off instead of
    // writing past the samples.
    for (std::size_t i = samplesFor(at); i < std::min(s.size(), samplesFor(at + seconds)); ++i) {
        phase += hz / kSampleRate;
        float t = timeOf(i) - at;
        // The square wave is halved because it carries more energy than a sine of equal peak.
        s[i] += (buzz ? square(phase) * 0.5f : sine(phase)) * swell(t, seconds, 0.004f, 0.02f) * gain;
    }
}

Samples click(Voice& v) {
    Samples s(samplesFor(v.length(v.is("pick") ? 0.3f : v.is("lever") ? 0.45f : 0.35f)), 0.0f);
    const float p = v.pitch;
    if (v.is("fail")) {
        // Refusal falls in pitch here, while the accepted card below rises from 1100 to 1650 Hz
        // after its swipe.
        beep(s, 0.0f, 0.09f, 420 * p, 0.8f);
        beep(s, 0.13f, 0.12f, 330 * p, 0.8f);
    } else if (v.is("card")) {
        noiseBurst(
            s, v, 2000, true, [](float t) { return swell(t, 0.12f, 0.03f, 0.05f); }, 0.5f);
        beep(s, 0.14f, 0.08f, 1100 * p, 0.7f);
        beep(s, 0.22f, 0.1f, 1650 * p, 0.7f);
    } else if (v.is("cardfail")) {
        noiseBurst(
            s, v, 2000, true, [](float t) { return swell(t, 0.12f, 0.03f, 0.05f); }, 0.5f);
        // The same swipe as for an accepted card, then a single low buzz in place of the two
        // rising notes.
        beep(s, 0.14f, 0.2f, 220 * p, 0.7f, true);
    } else if (v.is("lever")) {
        noiseBurst(
            s, v, 900, false, [](float t) { return hit(t, 0, 0.002f, 0.03f) + hit(t, 0.22f, 0.002f, 0.05f); }, 1.0f);
        ring(s, v, 0.22f, 1300 * p, 20, 0.12f, 0.5f);
    } else if (v.is("pick")) {
        // The sine makes the scrape flutter about 14 times a second, between 0.2 and 1 of its
        // envelope.
        noiseBurst(
            s, v, 1800, true, [](float t) { return swell(t, 0.25f, 0.03f, 0.1f) * (0.6f + 0.4f * std::sin(t * 90)); },
            0.6f);
    } else if (v.is("switch") || v.is("shutter")) {
        // Two ticks 70 ms apart; the shutter adds a soft swish that starts at 0.1 s, after both.
        noiseBurst(
            s, v, 2500, true, [](float t) { return hit(t, 0, 0.001f, 0.006f) + hit(t, 0.07f, 0.001f, 0.008f); }, 1.0f);
        if (v.is("shutter"))
            noiseBurst(
                s, v, 1200, false, [](float t) { return swell(t - 0.1f, 0.2f, 0.02f, 0.05f); }, 0.4f);
    } else {
        noiseBurst(
            s, v, 3000, true, [](float t) { return hit(t, 0, 0.001f, 0.005f); }, 0.6f);
        beep(s, 0.01f, 0.1f, 1500 * p * v.random.range(0.97f, 1.03f), 0.8f);
    }
    return s;
}

Samples alarm(Voice& v) {
    Samples s(samplesFor(v.length(3.6f)), 0.0f);
    double phase = 0;
    const float p = v.pitch * v.random.range(0.95f, 1.05f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float hz;
        float gate = 1;
        if (v.is("klaxon")) {
            // The pitch changes every 0.4 s, and the gate mutes the last 80 ms of each note, so
            // the change falls in silence.
            hz = (std::fmod(t, 0.8f) < 0.4f ? 440.0f : 554.0f) * p;
            gate = std::fmod(t, 0.4f) < 0.32f ? 1.0f : 0.0f;
        } else if (v.is("chime")) {
            float note = std::fmod(t, 1.2f);
            hz = (note < 0.6f ? 659.0f : 523.0f) * p;
            gate = std::exp(-std::fmod(t, 0.6f) / 0.3f);
        } else {
            float cycle = std::fmod(t, 1.2f) / 1.2f;
            // A triangle sweep from 500 to 1100 Hz and back every 1.2 s: at t = 0.3 the cycle is
            // 0.25 and the tone is at 800 Hz.
            hz = (500.0f + 600.0f * (cycle < 0.5f ? cycle * 2 : 2 - cycle * 2)) * p;
        }
        phase += hz / kSampleRate;
        s[i] = (sine(phase) * 0.7f + square(phase) * 0.15f) * gate;
    }
    // Smoothing comes before the echo, so the repeats carry the softened gate edges too.
    OnePole soft(3500);
    for (float& x : s) x = soft.lowPass(x);
    echo(s, 0.23f, 0.35f, 0.3f);
    return s;
}

Samples ambience(Voice& v) {
    Samples s(samplesFor(v.length(3.5f)), 0.0f);
    // Taken from the buffer and not the rule, so it also holds when the family default was used.
    const float length = timeOf(s.size());
    const float p = v.pitch;
    OnePole rumble(v.is("wind") ? 900.0f : 220.0f * p);
    const float wobble = v.random.range(0.15f, 0.5f);
    // Zero doubles as "no rotor" and skips the flutter below.
    const float rotor = v.is("fan") ? 11.0f * p : 0.0f;
    double hum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float air = rumble.lowPass(v.noise()) * (0.8f + 0.2f * std::sin(t * wobble * 6.28f));
        if (rotor > 0) air *= 0.6f + 0.4f * std::sin(t * rotor * 6.28f);
        hum += (v.is("servers") ? 120.0f : 50.0f) * p / kSampleRate;
        // Hum is 120 Hz for servers and 50 Hz otherwise, with its octave at half strength. Wind
        // multiplies it by zero.
        s[i] = air * 2.2f + (sine(hum) * 0.12f + sine(hum * 2) * 0.06f) * (v.is("wind") ? 0.0f : 1.0f);
    }
    if (v.is("servers"))
        noiseBurst(
            s, v, 4000, true, [](float) { return 1.0f; }, 0.12f);
    // The "drip" variant is sure to get drops and the others have a 30% chance. The test stops
    // early for "drip", so that variant skips the chance draw. Drops start at least 0.4 s before
    // the end, which leaves room for their 0.25 s.
    if (v.is("drip") || v.random.value() < 0.3f)
        for (int d = 0; d < v.random.range(2, 6); ++d) {
            float at = v.random.range(0.2f, length - 0.4f), hz = v.random.range(900.0f, 1500.0f);
            double phase = 0;
            for (std::size_t i = samplesFor(at); i < std::min(s.size(), samplesFor(at + 0.25f)); ++i) {
                float t = timeOf(i) - at;
                // Each drop falls to 60% of its starting pitch in 40 ms: 1000 Hz becomes 600.
                phase += hz * (1.0f - 0.4f * std::min(t / 0.04f, 1.0f)) / kSampleRate;
                s[i] += sine(phase) * hit(t, 0, 0.001f, 0.05f) * 0.3f;
            }
        }
    // Far-off thumps are certain for "distant" and a 40% chance elsewhere, starting at least 1 s
    // before the end so that they can die away.
    if (v.is("distant") || v.random.value() < 0.4f)
        for (int b = 0; b < v.random.range(1, 3); ++b)
            thump(s, v.random.range(0.3f, length - 1.0f), v.random.range(40.0f, 70.0f), 0.4f, 0.35f);
    if (v.is("drone") || v.is("pulsing")) {
        double a = 0, b = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            // The two tones are a hair wider than a 3:2 fifth, so their phase relation drifts
            // slowly instead of repeating exactly.
            a += 55.0f * p / kSampleRate, b += 82.6f * p / kSampleRate;
            float pulse = v.is("pulsing") ? 0.5f + 0.5f * std::sin(t * 6.28f * 1.5f) : 1.0f;
            s[i] += (sine(a) + 0.6f * sine(b)) * 0.25f * pulse;
        }
    }
    fadeEdges(s, 0.3f);
    return s;
}

Samples music(Voice& v) {
    Samples s(samplesFor(v.length(6.0f)), 0.0f);
    const float length = timeOf(s.size());
    const float root = v.random.range(55.0f, 98.0f) * v.pitch;
    // Frequency ratios to the root: a minor chord by default, a semitone and a tritone for
    // "tense", a major third for "bright". A root of 80 Hz gives about 80, 95, 120 and 160 Hz by
    // default.
    std::vector<float> chord = {1.0f, 1.189f, 1.498f, 2.0f};
    if (v.is("tense")) chord = {1.0f, 1.059f, 1.414f, 2.0f};
    if (v.is("bright")) chord = {1.0f, 1.26f, 1.498f, 2.52f};
    for (float ratio : chord) {
        double phase = v.random.range(0.0f, 1.0f);
        // Every chord note has its own slight detuning and its own slow swell, so the drone keeps
        // shifting instead of pulsing as one.
        const float detune = v.random.range(0.997f, 1.003f), rate = v.random.range(0.08f, 0.3f),
                    offset = v.random.range(0.0f, 6.28f);
        OnePole warm(root * ratio * 5);
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            phase += root * ratio * detune / kSampleRate;
            float tone = warm.lowPass(saw(phase) * 0.6f + sine(phase) * 0.4f);
            s[i] += tone * (0.6f + 0.4f * std::sin(t * rate * 6.28f + offset)) * 0.3f;
        }
    }
    // A 6 s clip has room for 3 notes, placed near 0.6, 2.2 and 3.8 s and each moved by up to 0.2
    // s.
    for (int note = 0; note < static_cast<int>(length / 1.6f); ++note) {  // a slow bell line over the drone
        float at = 0.6f + static_cast<float>(note) * 1.6f + v.random.range(-0.2f, 0.2f);
        // Notes come from the same chord two octaves up, so they fit the drone. The integer range
        // has to leave out its upper bound for this index to be valid.
        float hz = root * 4 * chord[static_cast<std::size_t>(v.random.range(0, static_cast<int>(chord.size())))];
        double phase = 0;
        for (std::size_t i = samplesFor(at); i < s.size(); ++i) {
            phase += hz / kSampleRate;
            s[i] += sine(phase) * hit(timeOf(i) - at, 0, 0.01f, 0.9f) * 0.18f;
        }
    }
    if (v.is("tense"))
        noiseBurst(
            s, v, 200, false, [length](float t) { return swell(t, length, 2.0f, 1.0f); }, 0.6f);
    echo(s, 0.37f, 0.45f, 0.35f);
    fadeEdges(s, 0.6f);
    return s;
}

Samples stinger(Voice& v) {
    Samples s(samplesFor(v.length(2.2f)), 0.0f);
    const float length = timeOf(s.size());
    const float root = v.random.range(70.0f, 180.0f) * v.pitch;
    // Decided once, because it sets both the release time of the tones and whether the closing
    // thump is added; the two must agree.
    const bool hitEnd = v.random.value() < 0.5f;
    for (float ratio : {1.0f, 1.059f, 1.414f, 2.12f, 2.83f}) {
        double phase = 0;
        const float detune = v.random.range(0.99f, 1.01f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            phase += root * ratio * detune * (1.0f + 0.02f * std::sin(t * 5.0f)) / kSampleRate;
            // Squaring keeps the start quiet: at 40% of the clip the level is only a quarter. It
            // peaks at 80%, just before the thump at 82%.
            float rise = std::pow(std::min(t / (length * 0.8f), 1.0f), 2.0f);
            s[i] += saw(phase) * rise * swell(t, length, 0.0f, hitEnd ? 0.05f : 0.5f) * 0.2f;
        }
    }
    noiseBurst(
        s, v, 1500, false, [length](float t) { return std::pow(std::min(t / length, 1.0f), 3.0f); }, 0.5f);
    if (hitEnd) thump(s, length * 0.82f, 45, 0.3f, 1.2f);
    return s;
}

Samples voice(Voice& v) {
    // Each row holds the centre frequencies of the two band-pass filters that colour one syllable.
    static constexpr float kVowels[][2] = {{730, 1090}, {270, 2290}, {300, 870}, {530, 1840},
                                           {570, 840},  {440, 1020}, {660, 1700}};
    // The random length is drawn even when the rule sets its own, since arguments are evaluated
    // before the call. The pitch draw that follows is therefore the same either way.
    Samples s(samplesFor(v.length(v.random.range(0.6f, 1.3f))), 0.0f);
    const float length = timeOf(s.size());
    float f0 = (v.is("female") ? 205.0f : v.is("creature") ? 75.0f : 118.0f) * v.pitch * v.random.range(0.9f, 1.1f);
    float at = 0.05f;
    // No syllable starts within 0.12 s of the end, and one that would overrun is cut at the
    // buffer's edge.
    while (at < length - 0.12f) {
        float syllable = v.random.range(0.09f, 0.24f);
        const float* vowel = kVowels[v.random.range(0, 7)];
        // New filters for each syllable keep the last vowel from ringing into the next.
        BandPass f1(vowel[0], 6), f2(vowel[1], 8);
        double phase = 0;
        const float rise = v.random.range(-0.15f, 0.2f);
        for (std::size_t i = samplesFor(at); i < std::min(s.size(), samplesFor(at + syllable)); ++i) {
            float t = timeOf(i) - at;
            // With rise = 0.2, a syllable starting halfway through the clip ends at 1 + 0.2 -
            // 0.075 = 1.125 times f0.
            float contour = 1.0f + rise * t / syllable - 0.15f * (at / length);  // speech drifts down over a phrase
            phase += f0 * contour / kSampleRate;
            float source = saw(phase) + 0.15f * v.noise();
            float env = swell(t, syllable, 0.02f, 0.04f);
            // The first 25 ms of a syllable get noise that bypasses the vowel filters, giving it a
            // consonant-like onset.
            float consonant = t < 0.025f ? v.noise() * 0.6f : 0.0f;
            s[i] += (f1.process(source) * 1.0f + f2.process(source) * 0.6f) * env * 3.0f + consonant * env;
        }
        // About one gap in four is a pause of 80 to 200 ms; the rest are 20 ms, so syllables group
        // into words.
        at += syllable + (v.random.value() < 0.25f ? v.random.range(0.08f, 0.2f) : 0.02f);
    }
    if (v.is("radio")) {
        BandPass phone(1400, 0.6f);
        // The noise is added after the filter, so it hisses through the pauses as well.
        for (float& x : s) x = phone.process(x) * 2.0f + v.noise() * 0.05f;
    }
    if (v.is("robot")) {
        // Chops the voice 55 times a second with a square wave shifted to act as a gain, not a
        // sign change.
        double ring = 0;
        for (float& x : s) {
            ring += 55.0 / kSampleRate;
            x *= 0.5f + 0.5f * square(ring);
        }
    }
    if (v.is("pa")) echo(s, 0.19f, 0.5f, 0.45f);
    fadeEdges(s, 0.02f);
    return s;
}

Samples growl(Voice& v) {
    Samples s(samplesFor(v.length(v.is("rattle") ? 0.8f : 1.4f)), 0.0f);
    const float length = timeOf(s.size());
    if (v.is("rattle") || v.is("drag")) {
        const float rate = v.is("rattle") ? 16.0f : 5.0f;
        OnePole grit(v.is("drag") ? 700.0f : 2200.0f);
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            // Dragging swells smoothly 5 times a second. Rattling is loud for the first 35% of
            // each 62.5 ms period, about 22 ms, and nearly silent for the rest.
            float grains = v.is("drag") ? 0.7f + 0.3f * std::sin(t * rate * 6.28f)
                                        : (std::fmod(t * rate, 1.0f) < 0.35f ? 1.0f : 0.1f);
            s[i] = grit.lowPass(v.noise()) * grains * swell(t, length, 0.05f, 0.2f) * 3.0f;
        }
        return s;
    }
    const float f0 = (v.is("shriek") ? 420.0f : 62.0f) * v.pitch * v.random.range(0.85f, 1.15f);
    OnePole throat(v.is("shriek") ? 2500.0f : 500.0f);
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // A shriek climbs to 1.6 times its starting pitch; the other growls waver by 8% about 6.5
        // times a second.
        float glide = v.is("shriek") ? 1.0f + 0.6f * t / length : 1.0f + 0.08f * std::sin(t * 6.5f * 6.28f);
        phase += f0 * glide / kSampleRate;
        float body = throat.lowPass(saw(phase) + 0.4f * v.noise());
        s[i] = body * swell(t, length, 0.15f, 0.4f) * (0.7f + 0.3f * std::sin(t * 3.0f));
    }
    // Bubbling on top of the growl: noise that is loud only while the sine exceeds 0.6, about 30%
    // of the time.
    if (v.is("wet")) {
        OnePole gurgle(400);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] += gurgle.lowPass(v.noise()) * (std::sin(timeOf(i) * 40.0f) > 0.6f ? 1.5f : 0.2f);
    }
    return s;
}

Samples impact(Voice& v) {
    const bool gun = v.is("gunshot"), glass = v.is("glass"), boom = v.is("explosion");
    Samples s(samplesFor(v.length(boom ? 3.5f : glass ? 1.0f : gun ? 0.7f : v.is("slash") ? 0.35f : 0.6f)), 0.0f);
    const float length = timeOf(s.size());
    if (v.is("slash")) {
        BandPass sweep(800, 2);
        for (std::size_t i = 0; i < s.size(); ++i) {
            float t = timeOf(i);
            // Retuning one filter at every sample makes the swish rise from 800 towards 5800 Hz,
            // passing 3300 at the midpoint.
            sweep.set(800.0f + 5000.0f * t / length, 2.0f);
            s[i] = sweep.process(v.noise()) * swell(t, length, 0.08f, 0.15f) * 2.5f;
        }
        return s;
    }
    if (gun || v.is("snap"))
        noiseBurst(
            s, v, 900, true, [](float t) { return hit(t, 0, 0.0005f, 0.012f); }, 1.5f);
    noiseBurst(
        s, v, boom ? 180.0f : 1200.0f * v.pitch, false,
        [boom, gun](float t) {
            return hit(t, 0, 0.001f, boom ? 0.9f : gun ? 0.12f : 0.06f);
        },
        boom ? 3.0f : 1.2f);
    // Glass and snaps leave out the low body, which keeps them light.
    if (!glass && !v.is("snap")) thump(s, 0, (boom ? 35.0f : 70.0f) * v.pitch, boom ? 0.8f : 0.12f, 1.0f);
    // Six high rings with random starts within 0.15 s, so the pieces do not sound together.
    if (glass)
        for (int k = 0; k < 6; ++k)
            ring(s, v, v.random.range(0.0f, 0.15f), v.random.range(2200.0f, 6000.0f), 60, 0.25f, 0.4f);
    if (v.is("metal"))
        for (float hz : {150.0f, 233.0f, 410.0f}) ring(s, v, 0, hz * v.pitch, 40, 0.5f, 0.6f);
    if (gun || boom) echo(s, 0.11f, 0.4f, 0.35f);
    return s;
}

Samples machine(Voice& v) {
    Samples s(samplesFor(v.length(3.0f)), 0.0f);
    const float length = timeOf(s.size());
    const float p = v.pitch;
    double phase = 0;
    OnePole body(v.is("tesla") ? 2500.0f : 700.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float hz = 60.0f * p;
        // The two ramps mirror each other between 60 and 760 Hz and cross at 410 Hz halfway
        // through.
        if (v.is("windup")) hz = (60.0f + 700.0f * t / length) * p;
        if (v.is("winddown")) hz = (760.0f - 700.0f * t / length) * p;
        phase += hz / kSampleRate;
        float x = v.is("tesla") || v.is("windup") ? square(phase) * 0.6f : saw(phase) * 0.5f + sine(phase * 2) * 0.3f;
        // Noise replaces the oscillator here, pulsed 14 times a second before pitch is applied.
        if (v.is("chop")) x = v.noise() * (0.5f + 0.5f * std::sin(t * 14.0f * p * 6.28f));
        s[i] = body.lowPass(x) * swell(t, length, 0.2f, 0.3f);
    }
    if (v.is("tesla") || v.is("shock"))
        for (int k = 0; k < v.random.range(6, 14); ++k) {
            float at = v.random.range(0.0f, length - 0.05f);
            noiseBurst(
                s, v, 3000, true, [at](float t) { return hit(t, at, 0.0005f, 0.01f); }, 0.8f);
        }
    if (v.is("gears"))
        for (float at = 0.1f; at < length - 0.2f; at += v.random.range(0.15f, 0.45f))
            ring(s, v, at, v.random.range(300.0f, 900.0f), 25, 0.1f, 0.6f);
    return s;
}

Samples heartbeat(Voice& v) {
    Samples s(samplesFor(v.length(0.9f)), 0.0f);
    // The second beat comes 0.24 s later and is lower, longer and quieter. In a clip too short to
    // reach it, it adds nothing.
    thump(s, 0.02f, 48 * v.pitch, 0.07f, 1.0f);
    thump(s, 0.26f, 42 * v.pitch, 0.09f, 0.7f);
    return s;
}

Samples drip(Voice& v) {
    Samples s(samplesFor(v.length(0.3f)), 0.0f);
    const float hz = v.random.range(900.0f, 1500.0f) * v.pitch;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // The pitch drops to 55% in 40 ms and then holds: 1200 Hz ends at 660.
        phase += hz * (1.0f - 0.45f * std::min(t / 0.04f, 1.0f)) / kSampleRate;
        s[i] = sine(phase) * hit(t, 0, 0.001f, 0.05f);
    }
    return s;
}

Samples breath(Voice& v) {
    Samples s(samplesFor(v.length(1.2f)), 0.0f);
    const float length = timeOf(s.size());
    BandPass airway(900 * v.pitch, 1.2f);
    const bool cough = v.is("cough"), masked = v.is("mask");
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // A cough is two bursts 0.28 s apart; a breath is half a sine, rising and falling once
        // over the clip.
        float env = cough ? hit(t, 0.02f, 0.01f, 0.08f) + hit(t, 0.3f, 0.01f, 0.08f) * 0.8f
                          : std::sin(std::min(t / length, 1.0f) * 3.14159f);
        s[i] = airway.process(v.noise()) * env * 3.0f;
    }
    // At 15 ms the echo is too short to hear as a repeat and colours the sound like a small
    // enclosure.
    if (masked) echo(s, 0.015f, 0.6f, 0.5f);
    return s;
}

Samples chime(Voice& v) {
    Samples s(samplesFor(v.length(1.6f)), 0.0f);
    const float root = v.random.range(500.0f, 800.0f) * v.pitch;
    // The ratios are not whole numbers, which sounds like struck metal. Higher partials are weaker
    // and shorter by their ratio: the one at 5.4 decays in about 0.11 s instead of 0.6.
    for (float ratio : {1.0f, 2.76f, 5.4f}) {
        double phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            phase += root * ratio / kSampleRate;
            s[i] += sine(phase) * hit(timeOf(i), 0, 0.002f, 0.6f / ratio) / ratio;
        }
    }
    return s;
}

// Adding a family takes a function and an entry here; synthesize and soundFamilies both read this
// table. The keys are views of string literals, so they stay valid for the whole run.
const std::map<std::string_view, Family>& families() {
    static const std::map<std::string_view, Family> table{
        {"step", step},       {"door", door},           {"click", click}, {"alarm", alarm},   {"ambience", ambience},
        {"music", music},     {"stinger", stinger},     {"voice", voice}, {"growl", growl},   {"impact", impact},
        {"machine", machine}, {"heartbeat", heartbeat}, {"drip", drip},   {"breath", breath}, {"chime", chime},
    };
    return table;
}

}  // namespace

const std::vector<std::string_view>& soundFamilies() {
    // Names come out in alphabetical order, because the map is sorted, and are collected once on
    // the first call.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, family] : families()) out.push_back(name);
        return out;
    }();
    return names;
}

Samples synthesize(const SoundRule& rule, std::uint64_t seed, bool closing) {
    engine::Random random(seed);
    // Braces evaluate left to right, and this pitch draw comes before any draw a family makes. It
    // varies the rule's pitch by up to 6% either way.
    Voice v{rule, random, closing, rule.pitch * random.range(0.94f, 1.06f)};
    auto it = families().find(rule.family);
    // An unknown family yields 0.2 s of silence instead of an error.
    Samples s = it != families().end() ? it->second(v) : Samples(samplesFor(0.2f), 0.0f);
    // Fading first lets the level be set on the samples as they will finally be heard; the other
    // order could leave the clip below its level when the peak lies at an edge.
    fadeEdges(s, 0.004f);
    normalize(s, rule.level);
    return s;
}

}  // namespace contentgen
