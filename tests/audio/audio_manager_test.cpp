// AudioManager: the outputs Initialize takes, the effect pool's drop rule, and the music's
// fades and duck as sequences of frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "assets/sounds/pending_sound_set.h"
#include "assets/sounds/sound_set_maker.h"
#include "audio/audio_fixture.h"
#include "engine/audio.h"
#include "engine/debug.h"
#include "engine/tween/tween_manager.h"
#include "ui/audio/audio_output_source.h"
#include "util/save_data.h"

namespace {

using engine::GameObject;

class AudioManagerTest : public AudioFixture {
protected:
    // Runs after the fixture's constructor, so the preferences are open and the tweens started by
    // now.
    void SetUp() override { BuildManagers(); }

    // Counts effect outputs, not the music. An effect still waiting out its delay counts as busy
    // too.
    int BusyOutputs() const {
        int busy = 0;
        for (size_t i = 0; i < audio->PoolSize(); ++i) {
            busy += audio->PoolSource(i)->isPlaying() ? 1 : 0;
        }
        return busy;
    }
    // Volumes of the music, one per frame, for `seconds`.
    std::vector<float> MusicVolumes(double seconds) {
        // Entry i is the volume after i + 1 frames, so volumes[5] belongs to 0.1 s. Adding 0.5
        // rounds the frame count: a product such as 0.95 * 60 may come out just under 57 and would
        // otherwise lose a frame.
        std::vector<float> out;
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frames(1);
            out.push_back(Music()->volume());
        }
        return out;
    }
};

TEST_F(AudioManagerTest, InitializeTakesTheMusicOutputAndThePoolInChildOrder) {
    EXPECT_TRUE(engine::Debug::Contains("Initialize AudioManager..."));
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(Music()->clip, audio->music);
    EXPECT_TRUE(Music()->loop);
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
    EXPECT_FALSE(Music()->isPlaying()) << "the music waits for PlayMusic";
    ASSERT_EQ(audio->PoolSize(), static_cast<size_t>(kEffectOutputs));
    for (size_t i = 0; i < audio->PoolSize(); ++i) {
        // The name carries the child's number, so this proves the order of the pool and not just
        // its size.
        EXPECT_EQ(audio->PoolSource(i)->gameObject().name(), "Effect_" + std::to_string(i));
    }
    // One past the end gives null, so a caller may ask for an index out of range.
    EXPECT_EQ(audio->PoolSource(audio->PoolSize()), nullptr);
}

TEST_F(AudioManagerTest, InitializeSkipsInactiveOutputsAndTakesTheLastMusicOutput) {
    GameObject& root = audio->gameObject();
    root.Find("Effect_3")->SetActive(false);
    GameObject* second = GameObject::Create("Music2", &root);
    auto* secondMusic = second->AddComponent<engine::AudioSource>();
    second->AddComponent<AudioOutputSource>(AudioType::Music);
    // A second call on a manager that is already set up. It has to rebuild the pool from nothing:
    // with the old entries kept, the size would exceed kEffectOutputs - 1.
    audio->Initialize();
    EXPECT_EQ(Music(), secondMusic);
    EXPECT_EQ(audio->PoolSize(), static_cast<size_t>(kEffectOutputs - 1)) << "no duplicates";
    for (size_t i = 0; i < audio->PoolSize(); ++i) {
        EXPECT_NE(audio->PoolSource(i)->gameObject().name(), "Effect_3");
    }
}

TEST_F(AudioManagerTest, EachEffectPlaysItsClipOnTheFirstIdleOutput) {
    for (const auto& entry : kAudioSourceTypeNames) {
        if (entry.value == AudioSourceType::None) {
            continue;
        }
        // Frees the pool before each effect; otherwise the earlier ones would still hold output 0
        // and the new one would land further along.
        audio->StopAllAudio();
        audio->PlayAudio(entry.value, 0);
        engine::AudioSource* first = audio->PoolSource(0);
        EXPECT_TRUE(first->isPlaying()) << entry.name;
        EXPECT_EQ(first->clip->name, entry.name);
        EXPECT_FLOAT_EQ(first->volume(), 1.0f);
    }
}

// Clips made in slices (no worker thread): each frame does a slice and no play does any of the
// work, so no frame stalls; music asked for meanwhile starts once they are in.
TEST_F(AudioManagerTest, ClipsMadeInSlicesArriveOverFramesNotInAPlay) {
    // `audio` still points to the object being destroyed until it is assigned again below, so
    // nothing may use it in between.
    engine::Destroy(&audio->gameObject());
    Frames(1);
    auto pending =
        std::make_shared<sounds::PendingSoundSet>(std::make_unique<sounds::SoundSetMaker>());
    // Starts with an empty set and is handed the pending one before Initialize, so the plays below
    // find no clips yet.
    audio = CreateAudioManager(nullptr, sounds::SoundSet{});
    audio->SetPendingClips(pending);
    audio->Initialize();
    audio->PlayMusic();
    audio->PlayAudio(AudioSourceType::Button, 0);
    EXPECT_FALSE(pending->Ready()) << "a play does none of the work";
    EXPECT_EQ(audio->PoolSource(0)->clip, nullptr) << "skipped, not made on the spot";
    int frames = 0;
    // The limit turns a set that never gets done into a failed check below instead of an endless
    // loop.
    for (; audio->HasPendingClips() && frames < 100000; ++frames) {
        Frames(1);
    }
    EXPECT_FALSE(audio->HasPendingClips());
    EXPECT_GT(frames, 50) << "the work is spread over frames";
    EXPECT_TRUE(audio->IsPlayingMusic());
    EXPECT_EQ(Music()->clip->name, "Music");
    // The same effect that was skipped above plays now, so a skipped request leaves nothing behind
    // that blocks later ones.
    audio->PlayAudio(AudioSourceType::Button, 0);
    ASSERT_NE(audio->PoolSource(0)->clip, nullptr);
    EXPECT_EQ(audio->PoolSource(0)->clip->name, "Button");
}

// Clips made on a worker: no frame waits for them. Music asked for meanwhile starts once, from
// its start, on the first frame after they are done; an effect asked for meanwhile is dropped.
class PendingClipsTest : public AudioManagerTest {
protected:
    // The base class builds the usual manager first, which Rebuild then replaces with one that
    // waits for its clips.
    void SetUp() override {
        AudioManagerTest::SetUp();
        Rebuild();
    }
    // A fresh manager whose clips come from a fresh `made`.
    void Rebuild() {
        engine::Destroy(&audio->gameObject());
        Frames(1);
        // A promise gives out its future once and takes one value, so each manager needs a new
        // one. The old manager goes first: replacing a promise that has no value yet leaves an
        // error in its future.
        made = {};
        audio = CreateAudioManager(nullptr, made.get_future().share());
        audio->Initialize();
    }
    // Counts the starts the engine has on record, those of earlier managers included, so callers
    // compare two readings and don't rely on the number itself.
    long MusicStarts() {
        const auto& started = engine.Audio().RecentStarted();
        return std::count(started.begin(), started.end(), "Music");
    }
    // The worker threads write to this member, so they have to be joined before the fixture goes
    // away.
    std::promise<sounds::SoundSet> made;
};

TEST_F(PendingClipsTest, NoFrameWaitsAndEachRequestIsKeptOrDroppedOnce) {
    struct Case {
        const char* name;
        // The calls made while the worker is still held back, on the test's own thread.
        std::function<void(AudioManager&)> meanwhile;
        const char* music;  // the automation's word once the clips are in
    };
    // The last request before the clips arrive decides the outcome: music stopped in the meantime
    // doesn't start at all, and paused music is started once but stays silent until it is resumed.
    const Case cases[] = {
        {"music", [](AudioManager& a) { a.PlayMusic(); }, "playing"},
        {"music twice",
         [](AudioManager& a) {
             a.PlayMusic();
             a.PlayMusic();
         },
         "playing"},
        {"music, then stopped",
         [](AudioManager& a) {
             a.PlayMusic();
             a.StopMusic();
         },
         "stopped"},
        {"music, then paused (an ad)",
         [](AudioManager& a) {
             a.PlayMusic();
             a.PauseMusic();
         },
         "paused"},
        {"an effect", [](AudioManager& a) { a.PlayAudio(AudioSourceType::Button, 0); }, "stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        // Read after Rebuild, so starts from earlier cases drop out of the difference taken at the
        // end.
        const long startsBefore = MusicStarts();
        // Holds the worker until the checks on the waiting state are done. With a sleep in its
        // place the clips could arrive too early on a slow machine.
        std::latch release(1);
        std::thread worker([&] {
            release.wait();
            made.set_value(StandInSounds());
        });
        c.meanwhile(*audio);
        Frames(5);  // would hang here if a frame waited for the worker
        EXPECT_EQ(Music()->clip, nullptr);
        EXPECT_FALSE(audio->IsPlayingMusic()) << "not before the clips are in";
        release.count_down();
        // After the join the value is certain to be there, so the single frame that follows must
        // be the one that takes the clips in.
        worker.join();
        Frames(1);
        EXPECT_FALSE(audio->HasPendingClips());
        EXPECT_EQ(AudioManager::AutomationState()["music"], c.music);
        if (audio->IsPlayingMusic()) {
            // At most one frame of playing time: the music did not count the time it spent
            // waiting.
            EXPECT_LE(Music()->time(), 1.0f / 60) << "from its start";
        }
        Frames(30);
        // Paused music counts as one start. Asking for it twice gives one start as well, not two.
        EXPECT_EQ(MusicStarts() - startsBefore, std::string(c.music) == "stopped" ? 0 : 1);
        EXPECT_EQ(BusyOutputs(), 0) << "a dropped effect never sounds late";
        EXPECT_TRUE(AudioManager::AutomationState()["effects"].empty());
    }
}

// A script waits for the worker between frames; before the worker starts there is nothing to
// wait for.
TEST_F(PendingClipsTest, SettlingWaitsForStartedWorkOnly) {
    // A slot with no work behind it yet. The manager and the test share it, so filling it in place
    // below also reaches the manager.
    auto slot = std::make_shared<sounds::PendingSoundSet>();
    audio->SetPendingClips(slot);
    audio->PlayMusic();
    // Must return at once: waiting here would hang the test, since no thread exists that could
    // fill the slot.
    audio->SettlePendingClips();
    EXPECT_TRUE(audio->HasPendingClips()) << "the worker has not started";
    std::promise<sounds::SoundSet> later;
    *slot = sounds::PendingSoundSet(later.get_future().share());
    std::thread worker([&] { later.set_value(StandInSounds()); });
    // Blocks until the worker has set its value, whichever of the two threads gets there first.
    audio->SettlePendingClips();
    // A thread has to be joined before its object is destroyed, or the program is terminated.
    worker.join();
    EXPECT_FALSE(audio->HasPendingClips());
    EXPECT_TRUE(audio->IsPlayingMusic()) << "the music asked for starts without a frame";
}

TEST_F(AudioManagerTest, NothingPlaysForNoneOrAnUnknownTypeOrWithEffectsOff) {
    audio->PlayAudio(AudioSourceType::None, 0);
    // 42 stands for a value outside the known types; it is ignored like None.
    audio->PlayAudio(static_cast<AudioSourceType>(42), 0);
    EXPECT_EQ(BusyOutputs(), 0);
    options->SetEnableAudio(false);
    audio->PlayAudio(AudioSourceType::Button, 0);
    EXPECT_EQ(BusyOutputs(), 0);
    // Switching the option on starts the music by itself, with no PlayMusic in this test, and it
    // does so while effects are off.
    options->SetEnableMusic(true);
    EXPECT_TRUE(Music()->isPlaying()) << "the music does not follow the effect option";
}

TEST_F(AudioManagerTest, AFullPoolDropsTheNewEffectWithoutCuttingAny) {
    // A frame between the plays staggers the outputs, so they also finish one frame apart and the
    // first to end is known.
    for (int i = 0; i < kEffectOutputs; ++i) {
        audio->PlayAudio(AudioSourceType::Pick, 0);
        Frames(1);
    }
    EXPECT_EQ(BusyOutputs(), kEffectOutputs);
    const float firstTime = audio->PoolSource(0)->time();
    audio->PlayAudio(AudioSourceType::Drop, 0);
    for (size_t i = 0; i < audio->PoolSize(); ++i) {
        EXPECT_EQ(audio->PoolSource(i)->clip->name, "Pick") << "dropped, not queued";
    }
    Frames(1);
    EXPECT_GT(audio->PoolSource(0)->time(), firstTime) << "the playing ones were not restarted";
    // The first output finishes first and is the one reused.
    Frames(static_cast<int>(kEffectSeconds * 60) - kEffectOutputs - 1);
    // Exactly 30 frames have passed since the first play: kEffectOutputs in the loop, one after it
    // and the rest just now. That is the clip's half second. Output 1 started a frame later and
    // has played 29, so it is still busy.
    ASSERT_FALSE(audio->PoolSource(0)->isPlaying());
    ASSERT_TRUE(audio->PoolSource(1)->isPlaying());
    audio->PlayAudio(AudioSourceType::Drop, 0);
    EXPECT_EQ(audio->PoolSource(0)->clip->name, "Drop");
}

TEST_F(AudioManagerTest, ADelayedEffectHoldsItsOutputAndStartsLater) {
    audio->PlayAudio(AudioSourceType::Clear, 0.2f);
    engine::AudioSource* out = audio->PoolSource(0);
    EXPECT_TRUE(out->isPlaying()) << "busy while waiting";
    // The delay of 0.2 s is 12 frames. After 6 the clip hasn't moved; after the 12 that follow, 18
    // in all, it is under way.
    Frames(6);
    EXPECT_FLOAT_EQ(out->time(), 0.0f) << "still in its delay";
    Frames(12);
    EXPECT_GT(out->time(), 0.0f);
    audio->PlayAudio(AudioSourceType::Button, 0);
    // Output 0 is taken by the delayed effect, so the next one goes to output 1.
    EXPECT_EQ(audio->PoolSource(1)->clip->name, "Button");
}

TEST_F(AudioManagerTest, StopAllAudioLeavesTheMusic) {
    audio->PlayMusic();
    audio->PlayAudio(AudioSourceType::Pick, 0);
    // With its delay this one is still waiting when everything is stopped, so the check covers
    // waiting effects as well as sounding ones.
    audio->PlayAudio(AudioSourceType::Drop, 0.5f);
    audio->StopAllAudio();
    EXPECT_EQ(BusyOutputs(), 0);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(AudioManagerTest, PlayMusicNeedsTheOptionAndStartsAtFullVolume) {
    options->SetEnableMusic(false);
    audio->PlayMusic();
    EXPECT_FALSE(audio->IsPlayingMusic());
    // Writes the stored option directly and so bypasses the option manager, which would start the
    // music itself. The start below is therefore the work of PlayMusic.
    Tamsel::Save::SaveData::SetBool("OPTION_MUSIC", true);
    audio->PlayMusic();
    EXPECT_TRUE(audio->IsPlayingMusic());
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
    // Twice the length of the clip, so the music must have gone round at least once.
    Seconds(kMusicSeconds * 2);
    EXPECT_TRUE(audio->IsPlayingMusic()) << "the music loops";
}

TEST_F(AudioManagerTest, StopMusicFadesOutOverASecondThenStops) {
    audio->PlayMusic();
    Frames(1);
    audio->StopMusic();
    // 57 of the 60 frames of the fade, so the volume is low but not yet 0 at the end.
    const std::vector<float> volumes = MusicVolumes(0.95);
    for (size_t i = 1; i < volumes.size(); ++i) {
        EXPECT_LE(volumes[i], volumes[i - 1]) << "frame " << i;
    }
    EXPECT_GT(volumes.back(), 0.0f);
    EXPECT_TRUE(audio->IsPlayingMusic()) << "still fading";
    // Brings the count to 62 frames, past the end of the one-second fade.
    Frames(5);
    EXPECT_FALSE(audio->IsPlayingMusic());
    EXPECT_FLOAT_EQ(Music()->volume(), 0.0f) << "stays at 0 until the next PlayMusic";
    audio->StopMusic();  // not playing: nothing to do
    // The finished fade is gone, and the second StopMusic started no new one.
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(AudioManagerTest, PlayMusicDuringTheFadeOutRestartsAtFullVolumeForGood) {
    audio->PlayMusic();
    Seconds(1);
    audio->StopMusic();
    // Halfway through the fade, which still has half a second to run.
    Seconds(0.5);
    ASSERT_LT(Music()->volume(), 1.0f);
    audio->PlayMusic();
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
    EXPECT_LT(Music()->time(), 0.05f) << "from the beginning";
    // Well past the moment the old fade would have ended. Had it been left running, it would have
    // lowered the volume and stopped the music by now.
    Seconds(2);
    EXPECT_TRUE(audio->IsPlayingMusic()) << "the stopped fade never completes";
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
}

TEST_F(AudioManagerTest, ADuckDipsHoldsAndRestores) {
    audio->PlayMusic();
    audio->TinyMusicVolume();
    const std::vector<float> volumes = MusicVolumes(2.5);
    // 0 ... 0.3 s: down to 0.2; 0.3 ... 1.3 s: held; 1.3 ... 2.3 s: back to 1.
    EXPECT_GT(volumes[5], 0.2f);
    EXPECT_LT(volumes[5], 1.0f);
    // Entry 20 is the volume at 0.35 s and entry 76 the one at 1.283 s, so both lie inside the
    // hold with a few frames to spare at its edges.
    for (int frame = 20; frame <= 76; ++frame) {
        EXPECT_NEAR(volumes[static_cast<size_t>(frame)], 0.2f, 1e-5) << "frame " << frame;
    }
    // Entry 100 is at 1.683 s, on the way back up. The last entry is at 2.5 s, 0.2 s after the
    // volume is fully restored.
    EXPECT_GT(volumes[100], 0.2f);
    EXPECT_LT(volumes[100], 1.0f);
    EXPECT_FLOAT_EQ(volumes.back(), 1.0f);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(AudioManagerTest, RestoreDuringTheHoldRestartsTheWaitFromTheVolumeReached) {
    audio->PlayMusic();
    audio->TinyMusicVolume();
    Seconds(0.8);  // in the hold
    audio->RestoreMusicVolume();
    const std::vector<float> volumes = MusicVolumes(2.1);
    // Frames 0 to 57 reach 0.967 s, just inside the new wait of one second. The old hold had 0.5 s
    // left, so without a restart the volume would rise from about frame 30 and fail here. The
    // second back to full volume then ends at 2.0 s, within the 2.1 s recorded.
    for (int frame = 0; frame < 58; ++frame) {
        EXPECT_NEAR(volumes[static_cast<size_t>(frame)], 0.2f, 1e-5) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(volumes.back(), 1.0f);
}

TEST_F(AudioManagerTest, DuckAndRestoreNeedTheOptionAndPlayingMusic) {
    audio->TinyMusicVolume();  // not playing
    audio->RestoreMusicVolume();
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
    audio->PlayMusic();
    // Written to the store directly: going through the option manager would apply the change to
    // the music and spoil the case.
    Tamsel::Save::SaveData::SetBool("OPTION_MUSIC", false);  // stored, music left running
    audio->TinyMusicVolume();
    audio->RestoreMusicVolume();
    Seconds(1);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
}

TEST_F(AudioManagerTest, ADuckInterruptingTheFadeOutLeavesTheMusicPlaying) {
    audio->PlayMusic();
    audio->StopMusic();
    Seconds(0.5);
    // The duck takes the place of the fade-out, and with it goes the stop that waited at the end
    // of that fade.
    audio->TinyMusicVolume();
    // Longer than the 2.3 s of a whole duck, so the volume is back at 1.
    Seconds(3);
    EXPECT_TRUE(audio->IsPlayingMusic());
    EXPECT_FLOAT_EQ(Music()->volume(), 1.0f);
}

TEST_F(AudioManagerTest, PauseAlwaysWorksAndResumeFollowsTheOption) {
    audio->PlayMusic();
    options->SetEnableMusic(true);
    audio->PauseMusic();
    EXPECT_FALSE(audio->IsPlayingMusic());
    // Paused and stopped are different states: both report that no music is playing, but just the
    // paused one can be resumed.
    EXPECT_TRUE(Music()->isPaused());
    audio->ResumeMusic();
    EXPECT_TRUE(audio->IsPlayingMusic());
    audio->PauseMusic();
    // Changes the stored value alone. ResumeMusic has to read it again at the moment of the call.
    Tamsel::Save::SaveData::SetBool("OPTION_MUSIC", false);
    audio->ResumeMusic();
    EXPECT_FALSE(audio->IsPlayingMusic()) << "the option was switched off meanwhile";
}

TEST_F(AudioManagerTest, AutomationStateReportsMusicAndRecentEffects) {
    auto state = AudioManager::AutomationState();
    EXPECT_EQ(state["music"], "stopped");
    audio->PlayMusic();
    audio->PlayAudio(AudioSourceType::Pick, 0);
    audio->PlayAudio(AudioSourceType::Drop, 0);
    // The state is a snapshot, so it has to be fetched again after the plays, and once more after
    // the pause below.
    state = AudioManager::AutomationState();
    EXPECT_EQ(state["music"], "playing");
    EXPECT_FLOAT_EQ(state["musicVolume"].get<float>(), 1.0f);
    // Oldest first: the list keeps the order in which the effects were played.
    EXPECT_EQ(state["effects"], (nlohmann::ordered_json{"Pick", "Drop"}));
    audio->PauseMusic();
    EXPECT_EQ(AudioManager::AutomationState()["music"], "paused");
}

// Has no SetUp that builds the managers, so a test can store its options or leave parts out before
// it does so.
class AudioWithoutOptionsTest : public AudioFixture {};

// The stored options decide whether the option manager is there or not: it only applies a
// change, it is not where the audio reads them.
TEST_F(AudioWithoutOptionsTest, TheStoredOptionsDecideWithoutTheOptionManager) {
    Tamsel::Save::SaveData::SetBool("OPTION_MUSIC", false);
    Tamsel::Save::SaveData::SetBool("OPTION_AUDIO", false);
    BuildManagers(false);
    audio->PlayAudio(AudioSourceType::Button, 0);
    audio->PlayMusic();
    EXPECT_FALSE(audio->IsPlayingMusic());
    EXPECT_FALSE(audio->PoolSource(0)->isPlaying());

    // No one is told of this change; the plays below follow it because the options are read at
    // each request.
    Tamsel::Save::SaveData::SetBool("OPTION_MUSIC", true);
    Tamsel::Save::SaveData::SetBool("OPTION_AUDIO", true);
    audio->PlayAudio(AudioSourceType::Button, 0);
    audio->PlayMusic();
    EXPECT_TRUE(audio->IsPlayingMusic());
    EXPECT_TRUE(audio->PoolSource(0)->isPlaying());
    // No values are checked from here on: the calls just have to get through without an option
    // manager.
    audio->StopMusic();
    audio->PauseMusic();
    audio->StopAllAudio();
}

TEST_F(AudioWithoutOptionsTest, AnEmptyManagerIsSafe) {
    GameObject::Create("OptionManager")->AddComponent<OptionManager>();
    // Made by hand with no outputs below it and no clips, so each call meets an empty pool and a
    // missing music output. The fixture's own `audio` stays null in this test.
    auto* bare = GameObject::Create("Bare")->AddComponent<AudioManager>();
    bare->Initialize();
    bare->PlayAudio(AudioSourceType::Button, 0);
    bare->PlayMusic();
    bare->StopMusic();
    bare->TinyMusicVolume();
    bare->RestoreMusicVolume();
    bare->ResumeMusic();
    EXPECT_FALSE(bare->IsPlayingMusic());
    EXPECT_EQ(bare->PoolSize(), 0u);
}

}  // namespace
