// The audio device hand-over, run against SDL's "disk" driver (a real callback thread writing
// to a file, no sound card): voices reach the mixer, playback progress comes back, a clip that
// runs out ends its source, and the mixed stream carries the clip's samples.
#include "engine/backend/sdl/audio_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

class DiskAudio : public testing::Test {
protected:
    void SetUp() override {
        // One file per test process: ctest runs the cases side by side.
        file = std::filesystem::path(testing::TempDir()) /
               ("quillory_audio_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // no real-time pacing: the test waits for data
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        output = engine::sdl::AudioOutput::Open();
        ASSERT_NE(output, nullptr);
    }
    void TearDown() override {
        output.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        std::filesystem::remove(file);
    }
    // Plays 50 ms of a constant 0.25 at half volume until the source stops, and returns how
    // many output samples carry it. `republish` touches the source on every sync, as a volume
    // tween does, so the mixer is handed lagging positions again and again.
    int PlayAndCount(bool republish) {
        auto clip = std::make_shared<engine::AudioClipData>();
        clip->name = "tone";
        clip->samples.assign(engine::kAudioSampleRate / 20 * 2,
                             engine::AudioClipData::FromFloat(0.25f));
        auto* source = engine::GameObject::Create("Sound")->AddComponent<engine::AudioSource>();
        source->clip = clip;
        source->SetVolume(0.5f);
        source->Play();
        for (int i = 0; i < 2000 && source->isPlaying(); ++i) {
            output->Sync(engine.Audio());
            if (republish) {
                source->SetVolume(0.5f);
            }
            SDL_Delay(1);
        }
        EXPECT_FALSE(source->isPlaying()) << "the clip ends its source";
        output.reset();  // closes the device and flushes the file
        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples(std::filesystem::file_size(file) / sizeof(float));
        in.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(float)));
        int atLevel = 0;
        for (float s : samples) {
            const bool level = std::fabs(s - 0.125f) < 1e-6f;
            EXPECT_TRUE(level || s == 0.0f) << s;
            atLevel += level ? 1 : 0;
        }
        return atLevel;
    }

    engine::Engine engine;
    std::filesystem::path file;
    std::unique_ptr<engine::sdl::AudioOutput> output;
};

// Plays 50 ms of a constant 0.25 at half volume and returns how many output samples carry it;
// `republish` touches the source on every sync, as a volume tween does.
TEST_F(DiskAudio, ClipPlaysThroughOnceAndEndsItsSource) {
    EXPECT_EQ(PlayAndCount(false), engine::kAudioSampleRate / 20 * 2);
}

TEST_F(DiskAudio, RepublishedVoiceKeepsTheMixerPosition) {
    EXPECT_EQ(PlayAndCount(true), engine::kAudioSampleRate / 20 * 2) << "nothing replayed";
}

}  // namespace
