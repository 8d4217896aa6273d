#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace hopline::platform {

// A simple effect of soft round particles: a rate while playing, bursts on demand, each particle flying out
// with a random speed under gravity and fading over its life. Simulated every frame, with or without a GL, from
// the looks' random stream.
class ParticleSystem : public Component {
public:
    // Switches every effect off (no particle is made or kept) or on again, for runs that show nothing; an
    // effect still plays and stops as it would.
    static void SetParticlesOn(bool on) { _particlesOn = on; }

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age = 0;
        float life = 1;
        float size = 0.2f;
    };

    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.25f;
    float endSize = 0.05f;
    float lifetime = 0.8f;
    float speed = 2;
    float spread = 1;  // 0: straight along the object's up, 1: any direction of the upper hemisphere
    float gravity = -4;
    float rate = 20;  // particles per second while playing
    int maxParticles = 256;
    bool playOnAwake = false;
    bool loop = true;  // without it the rate stops after `duration`
    float duration = 1;

    void Play();
    void Stop(bool clear = false);
    // A burst of `count` particles at the object's position, or at `worldPosition`.
    void Emit(int count);
    void Emit(int count, const glm::vec3& worldPosition);
    bool isPlaying() const { return _playing; }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    void Awake() override;
    void Update() override;

private:
    void Spawn(const glm::vec3& at);
    void Move(float dt);

    static inline bool _particlesOn = true;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0;
    float _spawnDebt = 0;
};

}  // namespace hopline::platform
