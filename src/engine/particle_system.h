// ParticleSystem: a one-shot burst of small world sprites that fly out from the object, fall
// under gravity, shrink and fade. The particles are child objects made on the first Play and
// reused by every later one, so a running burst allocates nothing; a replay restarts them.
// Each system draws from its own seeded generator, so a burst never shifts another random
// stream of the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sprite.h"

namespace engine {

class SpriteRenderer;

class ParticleSystem : public Component {
public:
    // Settings, read by Play.
    SpritePtr sprite;
    std::vector<Rgba> colors{{1, 1, 1, 1}};  // each particle takes one, in turn
    int count = 40;
    float duration = 1.2f;  // seconds a particle lives
    float minSpeed = 3;     // world units a second
    float maxSpeed = 7;
    float gravity = 6;  // world units a second squared, downwards
    float startSize = 0.25f;
    float endSize = 0.05f;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    uint32_t seed = 1;

    // Starts a burst from the object's position (restarting one that runs).
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    // The particle objects, made on the first Play.
    size_t ParticleCount() const { return particles.size(); }
    // Position of particle `i` in world units (for tests and automation).
    Vec3 ParticlePosition(size_t i) const;

protected:
    void Update() override;

private:
    struct Particle {
        Ref<GameObject> object;
        Ref<SpriteRenderer> renderer;
        Vec3 velocity;
        Rgba color;
    };
    void MakeParticles();
    float NextUnit();  // [0, 1)

    std::vector<Particle> particles;
    float age = 0;
    bool playing = false;
    uint32_t state = 0;
};

}  // namespace engine
