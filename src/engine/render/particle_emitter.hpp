#pragma once
// Simple particles: smoke, sparks, steam. An emitter sends particles out of a
// cone along the object's forward axis; they fly, fall by gravity, fade out
// and die. The simulation runs in both faces on the emitter's own random
// generator, so it never shifts the game's random draws.
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace engine {

struct Particle {
    Vec3 position;  // world space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

class ParticleEmitter : public Component {
public:
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // units per second
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;  // times the world's 9.81 downwards
    float emissionRate = 10.0f;    // particles per second
    float coneAngle = 25.0f;       // half angle, degrees
    int maxParticles = 1000;
    bool looping = true;
    float duration = 5.0f;  // seconds of emission when not looping
    bool playOnAwake = true;
    bool additive = false;  // glow (sparks, fire) rather than cover (smoke)
    TexturePtr texture;     // none: soft round dots

    // Starts emitting, here and on the emitters below when asked.
    void play(bool withChildren = true);
    // Stops emitting; the particles in the air live out their lives.
    void stop(bool withChildren = true);
    // Removes every particle at once.
    void clear(bool withChildren = true);
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    template <class F>
    void forEachEmitter(bool withChildren, F&& f);
    void simulate(float dt);
    void emitOne();

    std::vector<Particle> particles_;
    Random random_{0x5eed};
    bool emitting_ = false;
    float emitDebt_ = 0;   // fractional particles owed
    float emitTime_ = 0;   // seconds since play, for non-looping emitters
};

}  // namespace engine
