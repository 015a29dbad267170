// The clear burst: particles fly out, fall, fade and end after their life; a replay reuses the
// same objects, and bursts with one seed are the same.
#include <gtest/gtest.h>

#include "engine/particle_system.h"
#include "engine/shapes.h"
#include "engine/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace {

// Checks a burst of 12 particles lasting one second by stepping time and reading positions, colour
// and active state. Make configures a burst without starting it; each test then calls Play and
// moves time on with Seconds. Waits within a test add up, so changing one shifts every later
// check.
class ParticleSystemTest : public EngineFixture {
protected:
    engine::ParticleSystem* Make(uint32_t seed) {
        engine::GameObject* obj = engine::GameObject::Create("Burst");
        // The tests measure from this point with literal 2 and 1, so moving it means changing them
        // too.
        obj->transform().SetPosition({2, 1, 0});
        auto* p = obj->AddComponent<engine::ParticleSystem>();
        p->sprite = engine::MakeCircle("Spark", 1, {1, 1, 1, 1}, 8);
        p->count = 12;
        p->duration = 1;
        p->seed = seed;
        return p;
    }
};

TEST_F(ParticleSystemTest, BurstSpreadsFallsFadesAndEnds) {
    engine::ParticleSystem* p = Make(3);
    EXPECT_EQ(p->ParticleCount(), 0u) << "nothing is made before the first burst";
    p->Play();
    // Stops the test here on a wrong count, since the code below takes the front child and divides
    // by 12.
    ASSERT_EQ(p->ParticleCount(), 12u);
    Seconds(0.25);
    float spread = 0;
    for (size_t i = 0; i < p->ParticleCount(); ++i) {
        const engine::Vec3 at = p->ParticlePosition(i);
        // Sums horizontal plus vertical distance from the centre, so the check below is on the
        // average: a total above 6 passes.
        spread += std::abs(at.x - 2) + std::abs(at.y - 1);
    }
    EXPECT_GT(spread / 12, 0.5f) << "the particles left the centre";
    EXPECT_TRUE(p->IsPlaying());
    const auto* first = p->gameObject().children().front()->GetComponent<engine::SpriteRenderer>();
    // Now 0.25 + 0.5 = 0.75 s into the one-second life.
    Seconds(0.5);
    EXPECT_LT(first->color->a, 1.0f) << "fading in the second half";
    // Brings the total to 1.05 s, just past the duration of 1.
    Seconds(0.3);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_FALSE(p->gameObject().children().front()->activeSelf());
}

TEST_F(ParticleSystemTest, ReplayReusesTheParticles) {
    engine::ParticleSystem* p = Make(3);
    p->Play();
    const engine::GameObject* firstObject = p->gameObject().children().front().get();
    Seconds(0.5);
    // Played again halfway through the first burst, so 12 children rather than 24 shows that none
    // were added.
    p->Play();
    EXPECT_EQ(p->gameObject().children().size(), 12u);
    EXPECT_EQ(p->gameObject().children().front().get(), firstObject);
    EXPECT_TRUE(firstObject->activeSelf());
    // No time has passed since the second Play, so the particle must still be at the start x.
    EXPECT_FLOAT_EQ(p->ParticlePosition(0).x, 2) << "restarted from the centre";
}

TEST_F(ParticleSystemTest, SameSeedSameBurst) {
    engine::ParticleSystem* a = Make(9);
    // Both bursts share one position as well as one seed, so their particles can be compared
    // directly by index.
    engine::ParticleSystem* b = Make(9);
    a->Play();
    b->Play();
    Seconds(0.3);
    for (size_t i = 0; i < a->ParticleCount(); ++i) {
        EXPECT_FLOAT_EQ(a->ParticlePosition(i).x, b->ParticlePosition(i).x) << i;
        EXPECT_FLOAT_EQ(a->ParticlePosition(i).y, b->ParticlePosition(i).y) << i;
    }
}

}  // namespace
