// Every engine keeps its own run state: preferences, content root, captured log, main-thread
// queue and random sources. A second engine in the same process neither sees nor disturbs the
// first one's, and an HTTP answer goes back to the engine that asked.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "engine/main_thread.h"
#include "engine/player_prefs.h"
#include "engine/random_source.h"
#include "engine/resources.h"
#include "engine_io/temp_dir.h"
#include "support/test_http_server.h"
#include "util/array_control.h"
#include "util/random.h"

namespace {

using engine::Debug;
using engine::MainThread;
using engine::PlayerPrefs;
using engine::Resources;

struct Draws {
    int engineRandom = 0;
    uint32_t shared = 0;
};

// One draw from each random source of the current engine.
Draws Draw() {
    return {engine::Random::Range(0, 1 << 30), Tamsel::ArrayControl::Rand().Next()};
}

void Seed() {
    engine::Random::InitState(7);
    Tamsel::Random::SetSeedOverride(5);
    Tamsel::ArrayControl::ResetRandom();
}

TEST(EngineContextTest, TwoEnginesKeepTheirOwnRunState) {
    std::vector<Draws> expected;
    {
        engine::Engine reference;
        Seed();
        expected = {Draw(), Draw()};
    }

    TempDir dirA;
    TempDir dirB;
    engine::Engine a;
    PlayerPrefs::Open(dirA.Path());
    PlayerPrefs::SetInt("level", 12);
    Resources::SetContentRoot(dirA.Path());
    Debug::Log("said in a");
    int ranInA = 0;
    MainThread::Post([&] { ++ranInA; });
    Seed();
    const Draws firstA = Draw();

    {
        engine::Engine b;
        EXPECT_FALSE(PlayerPrefs::HasKey("level"));
        EXPECT_TRUE(Resources::ContentRoot().empty());
        EXPECT_FALSE(Debug::Contains("said in a"));
        EXPECT_EQ(MainThread::Pending(), 0u);
        EXPECT_FALSE(Tamsel::Random::SeedOverride().has_value());

        PlayerPrefs::Open(dirB.Path());
        PlayerPrefs::SetInt("level", 3);
        Resources::SetContentRoot(dirB.Path());
        Debug::Log("said in b");
        MainThread::Post([&] { ranInA += 100; });
        engine::Random::InitState(99);
        Tamsel::Random::SetSeedOverride(6);
        Tamsel::ArrayControl::ResetRandom();
        Draw();
        MainThread::Drain();
    }

    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
    EXPECT_EQ(Resources::ContentRoot(), dirA.Path());
    EXPECT_TRUE(Debug::Contains("said in a"));
    EXPECT_FALSE(Debug::Contains("said in b"));
    EXPECT_EQ(ranInA, 100) << "b ran its own work only";
    MainThread::Drain();
    EXPECT_EQ(ranInA, 101);
    EXPECT_EQ(Tamsel::Random::SeedOverride(), 5u);
    const Draws secondA = Draw();
    EXPECT_EQ(firstA.engineRandom, expected[0].engineRandom);
    EXPECT_EQ(firstA.shared, expected[0].shared);
    EXPECT_EQ(secondA.engineRandom, expected[1].engineRandom) << "b's draws left a's sequence";
    EXPECT_EQ(secondA.shared, expected[1].shared);
}

TEST(EngineContextTest, AnHttpAnswerGoesToTheEngineThatAsked) {
    TestHttpServer server;
    ASSERT_TRUE(server.IsListening());
    engine::Engine a;
    const auto request = engine::HttpRequest::Get(server.Url("/hello"));
    {
        engine::Engine b;
        // Long enough for the answer to arrive while b is the current engine.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(MainThread::Pending(), 0u);
    }
    for (int i = 0; i < 2000 && !request->IsDone(); ++i) {
        MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "hello, quillory");
}

}  // namespace
