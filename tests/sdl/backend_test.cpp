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
#include "engine/input.h"

namespace {

// Gives each test its own engine and a 300 by 500 off-screen backend. The backend is declared
// after the engine, so it is destroyed first.
class OffscreenBackend : public testing::Test {
protected:
    void SetUp() override {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.width = 300;
        options.height = 500;
        backend = engine::SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        // Cleared after the backend is created, so that lines logged during start-up cannot
        // satisfy a test's search of the log.
        engine::Debug::ClearCaptured();
    }
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
};

TEST_F(OffscreenBackend, UnwritableScreenshotPathFailsWithALogLine) {
    // A frame is drawn first, so the path is what makes the screenshot fail.
    backend->Render(engine);
    EXPECT_FALSE(backend->Screenshot(engine, "/nonexistent-dir/deeper/shot.png"));
    EXPECT_TRUE(engine::Debug::Contains("cannot write screenshot"));
}

TEST_F(OffscreenBackend, ScreenSizeFollowsTheSurface) {
    // A deliberately wrong width, so that 300 afterwards can only come from PollEvents writing it.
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
    // The line break inside the address is what gets this one refused; the empty string above is
    // refused as well.
    EXPECT_FALSE(backend->OpenURL("https://example.com/\nrm -rf"));
}

TEST_F(OffscreenBackend, QuitEventEndsTheLoop) {
    // The first poll shows that no quit is already waiting, so the false below comes from the
    // pushed event.
    EXPECT_TRUE(backend->PollEvents(engine));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(backend->PollEvents(engine));
}

// The step is one over the target frame rate, not measured time, and the rate is read again at
// each call: changing 60 to 30 takes effect on the next one.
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
    // The steps below rely on SyncAudio moving playback by the seconds it is given, which is the
    // case without a device, so the test stops here if there is one.
    ASSERT_FALSE(backend->HasAudioDevice());
    auto clip = std::make_shared<engine::AudioClipData>();
    clip->name = "blip";
    // A tenth of a second of frames, times two because stereo samples are interleaved.
    clip->samples.assign(engine::kAudioSampleRate / 10 * 2,
                         engine::AudioClipData::FromFloat(0.1f));  // 0.1 s
    auto* source = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    // Half the clip has played after this call. The second call brings the total to 0.11 s, past
    // the clip's 0.1 s, and so ends the source.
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
    // Cleared before Create, unlike in the fixture, because the line looked for is logged while
    // the backend is being created. A missing font is not fatal: Create still returns a backend.
    engine::Debug::ClearCaptured();
    auto backend = engine::SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(engine::Debug::Contains("font /nonexistent/font.ttf cannot be opened"));
}

}  // namespace

// Through the backend's own event loop: a window wider than 3:4 tells the game its 3:4 area,
// and a click reaches the game at the matching game point, or not at all from a band.
TEST(SdlBackendWideWindow, ClicksReachTheGameAreaAndBandClicksGoNowhere) {
    engine::Engine engine;
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.width = 1600;
    options.height = 900;
    auto backend = engine::SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    // The 3:4 area of a 900 high window is 675 wide, which leaves a band of about 462 pixels on
    // each side. Window x 800 becomes 800 - 462 = 338 and 470 becomes 8, while 100 falls in the
    // left band. Game y counts up from the bottom: 900 - 1 - 450 = 449, and 10 becomes 889.
    const struct {
        int x, y;
        bool reaches;
        float gameX, gameY;
    } clicks[] = {{800, 450, true, 338, 449}, {470, 10, true, 8, 889}, {100, 450, false, 0, 0}};
    for (const auto& c : clicks) {
        // Starts a new input frame for each click, so that the press from the one before is not
        // still reported when the band click is checked.
        engine.Input().BeginFrame();
        // Press and release are both queued before the single poll, so a click that begins and
        // ends within one frame must still be reported as a press.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = c.x;
            e.button.y = c.y;
            SDL_PushEvent(&e);
        }
        backend->PollEvents(engine);
        EXPECT_EQ(engine.screenWidth, 675);
        EXPECT_EQ(engine.screenHeight, 900);
        EXPECT_EQ(engine.Input().GetMouseButtonDown(0), c.reaches) << c.x << ", " << c.y;
        // The zeros in the band case are only fillers, so its position is not compared.
        if (c.reaches) {
            EXPECT_FLOAT_EQ(engine.Input().mousePosition().x, c.gameX);
            EXPECT_FLOAT_EQ(engine.Input().mousePosition().y, c.gameY);
        }
    }
}
