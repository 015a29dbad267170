// The off-screen backend's services: bad screenshot paths, the clipboard, URLs, quitting,
// exact headless frames, screen size and audio advancing by game time without a device.
#include "engine/backend/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "engine/audio.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

class OffscreenBackend : public testing::Test {
protected:
    void SetUp() override {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.width = 300;
        options.height = 500;
        backend = engine::SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        engine::Debug::ClearCaptured();
    }
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
};

TEST_F(OffscreenBackend, UnwritableScreenshotPathFailsWithALogLine) {
    backend->Render(engine);
    EXPECT_FALSE(backend->Screenshot(engine, "/nonexistent-dir/deeper/shot.png"));
    EXPECT_TRUE(engine::Debug::Contains("cannot write screenshot"));
}

TEST_F(OffscreenBackend, ScreenSizeFollowsTheSurface) {
    engine.screenWidth = 1;
    backend->PollEvents(engine);
    EXPECT_EQ(engine.screenWidth, 300);
    EXPECT_EQ(engine.screenHeight, 500);
}

TEST_F(OffscreenBackend, ClipboardKeepsTheText) {
    backend->SetClipboardText("Quillory level 3");
    EXPECT_EQ(backend->GetClipboardText(), "Quillory level 3");
}

TEST_F(OffscreenBackend, UrlsAreLoggedAndMalformedOnesRefused) {
    EXPECT_TRUE(backend->OpenURL("mailto:someone@example.com?subject=Hi"));
    EXPECT_TRUE(engine::Debug::Contains("Application:: OpenURL mailto:someone@example.com"));
    EXPECT_FALSE(backend->OpenURL(""));
    EXPECT_FALSE(backend->OpenURL("https://example.com/\nrm -rf"));
}

TEST_F(OffscreenBackend, QuitEventEndsTheLoop) {
    EXPECT_TRUE(backend->PollEvents(engine));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend->PollEvents(engine));
}

TEST_F(OffscreenBackend, HeadlessFramesAreExact) {
    engine.targetFrameRate = 60;
    EXPECT_DOUBLE_EQ(backend->NextFrameDelta(engine), 1.0 / 60);
    engine.targetFrameRate = 30;
    EXPECT_DOUBLE_EQ(backend->NextFrameDelta(engine), 1.0 / 30);
}

TEST_F(OffscreenBackend, NoControllerMeansNoRumble) {
    EXPECT_FALSE(backend->Rumble(1, 100));
}

TEST_F(OffscreenBackend, AudioAdvancesByGameTimeWithoutADevice) {
    ASSERT_FALSE(backend->HasAudioDevice());
    auto clip = std::make_shared<engine::AudioClipData>();
    clip->name = "blip";
    clip->samples.assign(engine::kAudioSampleRate / 10 * 2, 0.1f);  // 0.1 s
    auto* source = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    backend->SyncAudio(engine, 0.05);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.05f, 1e-3f);
    backend->SyncAudio(engine, 0.06);
    EXPECT_FALSE(source->isPlaying());
}

TEST(SdlBackend, MissingFontIsLoggedAndTextSkipped) {
    engine::Engine engine;
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.fontPath = "/nonexistent/font.ttf";
    engine::Debug::ClearCaptured();
    auto backend = engine::SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(engine::Debug::Contains("font /nonexistent/font.ttf cannot be opened"));
}

}  // namespace
