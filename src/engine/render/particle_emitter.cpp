/*
 * Each late update ages and moves the living particles, removes the expired ones, then emits new
 * ones from a fractional debt built up by rate and time. Starting and stopping only switch
 * emission, so particles already in the air keep moving either way. The emitter is listed with
 * Visibility from awake to destroy.
 */
#include "engine/render/particle_emitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/visibility.hpp"

namespace engine {

template <class F>
void ParticleEmitter::forEachEmitter(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleEmitter* e : gameObject().getComponentsInChildren<ParticleEmitter>(true)) f(*e);
}

void ParticleEmitter::play(bool withChildren) {
    forEachEmitter(withChildren, [](ParticleEmitter& e) {
        // Playing an emitter that already runs leaves its duration clock alone.
        if (!e.emitting_) e.emitTime_ = 0;
        e.emitting_ = true;
    });
}

void ParticleEmitter::stop(bool withChildren) {
    forEachEmitter(withChildren, [](ParticleEmitter& e) { e.emitting_ = false; });
}

void ParticleEmitter::clear(bool withChildren) {
    forEachEmitter(withChildren, [](ParticleEmitter& e) {
        e.particles_.clear();
        e.emitDebt_ = 0;
    });
}

void ParticleEmitter::awake() {
    if (auto* v = world().system<Visibility>()) v->emitters().add(*this);
}

void ParticleEmitter::onDestroy() {
    if (auto* v = world().system<Visibility>()) v->emitters().remove(*this);
}

void ParticleEmitter::onEnable() {
    // Only this emitter starts; those below follow their own playOnAwake when they are enabled.
    if (playOnAwake) play(false);
}

void ParticleEmitter::lateUpdate() { simulate(world().time().deltaTime); }

void ParticleEmitter::emitOne() {
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
    // A direction inside the cone around the object's forward axis.
    float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * kDegToRad);
    float angle = random_.range(0.0f, 2.0f * kPi);
    // The square root spreads directions evenly over the cone's cross-section; a plain random
    // radius would crowd them at the centre.
    float radius = std::sqrt(random_.value()) * spread;
    Vec3 local{std::cos(angle) * radius, std::sin(angle) * radius, 1.0f};
    Particle p;
    p.position = transform().position();
    p.velocity = transform().rotation() * local.normalized() * startSpeed;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0) return;
    Vec3 gravity = Vec3::down() * (9.81f * gravityModifier);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees room under maxParticles for this frame's
    // new ones.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    emitTime_ += dt;
    if (!looping && emitTime_ >= duration) emitting_ = false;
    emitDebt_ += std::max(emissionRate, 0.0f) * dt;
    // A long stall emits at most one burst of maxParticles.
    emitDebt_ = std::min(emitDebt_, static_cast<float>(std::max(maxParticles, 0)));
    // At 10 particles per second and 0.016 s frames the debt grows by 0.16, so the seventh frame
    // reaches 1.12, emits one and keeps 0.12. Debt is spent even when emitOne() finds the emitter
    // full, so no backlog bursts out later.
    while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        emitOne();
    }
}

}  // namespace engine
