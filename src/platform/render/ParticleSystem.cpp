/*
 * Simulates particles on the processor: Update moves the living and drops the expired, then turns
 * elapsed play time into new ones through Spawn, which Emit shares. As moving comes first, a
 * particle made in Update is not moved until the next one. When the duration runs out, particles
 * in flight live on.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace hopline::platform {
namespace {

// A direction in the cone around `up` that `spread` opens from a line (0) to the whole upper hemisphere (1).
glm::vec3 RandomDirection(const glm::vec3& up, float spread) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at its centre. Spread 0.5 and a draw of 1 give cosine 0.5, 60 degrees off the
    // axis.
    const float cosTheta = 1 - std::clamp(spread, 0.0f, 1.0f) * Random::Looks().value();
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = 2 * std::numbers::pi_v<float> * Random::Looks().value();
    // An axis nearly parallel to up would make the cross product almost zero and normalize
    // unreliable.
    const glm::vec3 side = std::abs(up.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 a = glm::normalize(glm::cross(up, side));
    const glm::vec3 b = glm::cross(up, a);
    return up * cosTheta + (a * std::cos(phi) + b * std::sin(phi)) * sinTheta;
}

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0;
    _spawnDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) { Emit(count, transform()->position()); }

void ParticleSystem::Emit(int count, const glm::vec3& worldPosition) {
    for (int i = 0; i < count; ++i) Spawn(worldPosition);
}

void ParticleSystem::Spawn(const glm::vec3& at) {
    // At the limit new particles are dropped, not queued, and no random numbers are drawn for
    // them.
    if (!_particlesOn || static_cast<int>(_particles.size()) >= maxParticles) return;
    Particle p;
    p.position = at;
    p.velocity = RandomDirection(glm::normalize(transform()->up()), spread) * speed * Random::Looks().Range(0.5f, 1.0f);
    p.life = lifetime * Random::Looks().Range(0.75f, 1.0f);
    p.size = startSize;
    _particles.push_back(p);
}

void ParticleSystem::Move(float dt) {
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.size = glm::mix(startSize, endSize, std::clamp(p.age / p.life, 0.0f, 1.0f));
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.life; });
}

// Switched off, an effect still keeps its play time, so it stops when it would have.
void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (_particlesOn)
        Move(dt);
    else
        _particles.clear();

    if (!_playing) return;
    _playTime += dt;
    if (!loop && _playTime >= duration) {
        _playing = false;
        return;
    }
    // Carries fractions between frames: a rate of 20 at 60 frames a second adds a third each time,
    // so about one particle every third frame.
    _spawnDebt += rate * dt;
    // Where the effect is matters only to a particle made now.
    if (_spawnDebt < 1) return;
    const glm::vec3 at = _particlesOn ? transform()->position() : glm::vec3(0);
    for (; _spawnDebt >= 1; _spawnDebt -= 1) Spawn(at);
}

}  // namespace hopline::platform
