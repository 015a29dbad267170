// ParticleSystem: the burst is pooled in child objects; Update only moves and tints them.
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"

namespace engine {

// Returns a value from 0 up to but not including 1. The shift keeps 24 bits, which a float holds
// exactly, so the largest result is (2^24 - 1) / 2^24.
float ParticleSystem::NextUnit() {
    // xorshift32; a zero state would stay zero.
    if (state == 0) {
        // Seeding waits for the first draw. The state then carries over from one Play to the next,
        // so a repeated burst takes different directions and speeds.
        state = seed != 0 ? seed : 0x9E3779B9u;
    }
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::MakeParticles() {
    // A negative count must become 0 before the cast, or it would ask for an enormous reservation.
    particles.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GameObject* obj = GameObject::Create("Particle" + std::to_string(i), &gameObject());
        auto* renderer = obj->AddComponent<SpriteRenderer>();
        // Sprite, layer and order are copied only while the pool is built; changing them later
        // does not reach existing particles.
        renderer->sprite = sprite;
        renderer->SetSortingLayerName(sortingLayer);
        renderer->sortingOrder = sortingOrder;
        obj->SetActive(false);
        particles.push_back({Ref<GameObject>(obj), Ref<SpriteRenderer>(renderer), {}, {}});
    }
}

void ParticleSystem::Play() {
    // The pool is built once and reused, so a new count has no effect while it holds particles.
    if (particles.empty()) {
        MakeParticles();
    }
    const float turn = 2 * std::numbers::pi_v<float>;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        GameObject* obj = p.object.Get();
        SpriteRenderer* renderer = p.renderer.Get();
        // Either handle may have gone stale since the pool was built; such a particle is skipped
        // and draws no random numbers.
        if (obj == nullptr || renderer == nullptr) {
            continue;
        }
        const float angle = NextUnit() * turn;
        const float speed = minSpeed + (maxSpeed - minSpeed) * NextUnit();
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // Colours repeat in pool order: with three colours, particle 4 gets colors[1].
        p.color = colors.empty() ? Rgba{} : colors[i % colors.size()];
        renderer->color = p.color;
        obj->transform().SetLocalPosition({0, 0, 0});
        obj->transform().SetLocalScale({startSize, startSize, 1});
        obj->SetActive(true);
    }
    age = 0;
    playing = true;
}

void ParticleSystem::Stop() {
    for (Particle& p : particles) {
        if (GameObject* obj = p.object.Get()) {
            obj->SetActive(false);
        }
    }
    playing = false;
}

// A bad index or a destroyed particle yields the system's own position.
Vec3 ParticleSystem::ParticlePosition(size_t i) const {
    const GameObject* obj = i < particles.size() ? particles[i].object.Get() : nullptr;
    return obj != nullptr ? obj->transform().position() : transform().position();
}

void ParticleSystem::Update() {
    if (!playing) {
        return;
    }
    const float dt = Time::deltaTime();
    age += dt;
    if (age >= duration) {
        Stop();
        return;
    }
    const float u = duration > 0 ? age / duration : 1;
    // Size is computed from the age, not accumulated. With duration 2 and age 1.5, u is 0.75: the
    // size is three quarters of the way to endSize and the alpha is halved.
    const float size = startSize + (endSize - startSize) * u;
    for (Particle& p : particles) {
        GameObject* obj = p.object.Get();
        SpriteRenderer* renderer = p.renderer.Get();
        if (obj == nullptr || renderer == nullptr) {
            continue;
        }
        // Velocity changes before the position uses it: with gravity 10, dt 0.1 and velocity 2,
        // the new velocity is 1 and the particle rises 0.1.
        p.velocity.y -= gravity * dt;
        const Vec3 at = obj->transform().localPosition();
        obj->transform().SetLocalPosition(
            {at.x + p.velocity.x * dt, at.y + p.velocity.y * dt, at.z});
        obj->transform().SetLocalScale({size, size, 1});
        // Full colour for the first half, then fading out.
        renderer->color = p.color.WithAlpha(p.color.a * std::clamp(2 * (1 - u), 0.0f, 1.0f));
    }
}

}  // namespace engine
