// OptionManager: defaults, odd stored values, and the effect of each option on the music, the
// haptics and the theme — each skipped while its manager is missing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <string>

#include "audio/audio_fixture.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/render_settings.h"
#include "engine/tween/tween_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/option_values.h"
#include "ui/theme/theme_manager.h"
#include "util/save_data.h"

namespace {

using Tamsel::Save::SaveData;

// Drives OptionManager through its setters and checks both ends of each change: the value left in
// SaveData, and the effect on music, haptics, theme or engine. The fixture creates only the option
// manager, so a test that expects an audio, haptic or theme effect creates that manager itself,
// either before the change or after it to see the stored choice picked up. The on/off options
// share one table, which lets two tests put each of them through the same steps. Some tests write
// to SaveData directly, going round the setters, to show what the readers make of values the
// setters would not leave.
struct Option {
    std::string key;
    bool byDefault;
    std::function<bool(const OptionManager&)> get;
    std::function<void(OptionManager&, bool)> set;
};

// An option the manager reaches only through the table.
Option Generic(const option_values::OptionValue& value) {
    // Both lambdas hold a reference to the option value, not a copy, so it must outlive the table.
    // A temporary passed in here would leave them dangling.
    return {value.key, value.defaultOn, [&value](const OptionManager& m) { return m.Get(value); },
            [&value](OptionManager& m, bool on) { m.Set(value, on); }};
}

// The defaults matter beyond the first check: tests store the opposite of each, so a wrong one
// also flips the value expected in the store.
const Option kOptions[] = {
    {"OPTION_MUSIC", true, &OptionManager::EnableMusic, &OptionManager::SetEnableMusic},
    {"OPTION_AUDIO", true, &OptionManager::EnableAudio, &OptionManager::SetEnableAudio},
    {"OPTION_HAPTIC", true, &OptionManager::EnableHaptic, &OptionManager::SetEnableHaptic},
    {"OPTION_THEME", false, &OptionManager::EnableDark, &OptionManager::SetEnableDark},
    Generic(option_values::kLargeText),
    Generic(option_values::kReducedMotion),
    Generic(option_values::kTileMarks),
    Generic(option_values::kLeftHanded),
};

class OptionManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        options = engine::GameObject::Create("OptionManager")->AddComponent<OptionManager>();
    }
};

TEST_F(OptionManagerTest, DefaultsAndStoredValues) {
    for (const Option& o : kOptions) {
        SCOPED_TRACE(o.key);
        EXPECT_EQ(o.get(*options), o.byDefault) << "nothing stored";
        o.set(*options, !o.byDefault);
        // The fallback of -1 tells a missing key from a stored 0. An option that is on by default
        // has just been switched off and must read 0; one that is off by default must read 1.
        EXPECT_EQ(SaveData::GetInt(o.key, -1), o.byDefault ? 0 : 1);
        EXPECT_EQ(o.get(*options), !o.byDefault);
        // Only a stored 1 is on; anything odd is off.
        for (int odd : {2, -1, 100}) {
            // Written past the manager, so the getter has to look at the store again instead of
            // returning what the setter last gave it.
            SaveData::SetInt(o.key, odd);
            EXPECT_FALSE(o.get(*options)) << odd;
        }
    }
    // The loop leaves 100 stored under each key, so even the options that default to on report
    // false. No volume was stored, so both show their default of 1.0. The comparison of
    // ordered_json also depends on the order of the keys.
    EXPECT_EQ(OptionManager::AutomationState(), (nlohmann::ordered_json{{"music", false},
                                                                        {"audio", false},
                                                                        {"haptic", false},
                                                                        {"dark", false},
                                                                        {"largeText", false},
                                                                        {"reducedMotion", false},
                                                                        {"tileMarks", false},
                                                                        {"leftHanded", false},
                                                                        {"musicVolume", 1.0},
                                                                        {"audioVolume", 1.0}}));
}

// A volume is a float of the store within 0 ... 1: what is out of range is brought into it, what
// is not a number keeps the default, and the outputs follow at once.
TEST_F(OptionManagerTest, VolumesAreStoredWithinRangeAndReachTheOutputs) {
    audio = CreateAudioManager(nullptr, StandInSounds());
    audio->Initialize();
    options->SetEnableMusic(true);
    ASSERT_TRUE(audio->IsPlayingMusic());
    struct Case {
        float asked;
        float stored;
    };
    // The order matters: the not-a-number case follows one that stored 0, so reading 1 proves a
    // return to the default and not a kept previous value. The last case leaves 0.3 in the store
    // for the restart at the end of the test.
    for (const Case c : {Case{0.5f, 0.5f}, Case{1.7f, 1.0f}, Case{-0.2f, 0.0f},
                         Case{std::nanf(""), 1.0f}, Case{0.3f, 0.3f}}) {
        SCOPED_TRACE(c.asked);
        options->Set(option_values::kMusicVolume, c.asked);
        EXPECT_FLOAT_EQ(SaveData::GetFloat("OPTION_MUSIC_VOLUME", -1), c.stored);
        EXPECT_FLOAT_EQ(audio->MusicSource()->volume(), c.stored);
    }
    // Goes round Set, so the limit must be applied on reading as well as on writing.
    SaveData::SetFloat("OPTION_AUDIO_VOLUME", 4.0f);
    EXPECT_FLOAT_EQ(options->Get(option_values::kAudioVolume), 1.0f) << "a stored 4 reads as full";
    options->Set(option_values::kAudioVolume, 0.25f);
    audio->PlayAudio(AudioSourceType::Button, 0);
    EXPECT_FLOAT_EQ(audio->PoolSource(0)->volume(), 0.25f);
    // A stop fade still ends the music; the next start is at the chosen level.
    options->SetEnableMusic(false);
    Seconds(1.1);
    EXPECT_FALSE(audio->IsPlayingMusic());
    options->SetEnableMusic(true);
    // The fade-out must not leave its lowered level on the source.
    EXPECT_FLOAT_EQ(audio->MusicSource()->volume(), 0.3f);
}

// Larger text and reduced motion live in the engine: set at once, and taken from the store when
// the manager wakes in a new run.
TEST_F(OptionManagerTest, LargerTextAndReducedMotionReachTheEngine) {
    engine::Engine& e = *engine::Engine::Current();
    options->Set(option_values::kLargeText, true);
    EXPECT_FLOAT_EQ(e.Render().textScale, option_values::kLargeTextScale);
    options->Set(option_values::kReducedMotion, true);
    EXPECT_TRUE(e.Tweens().ReducedMotion());

    // Puts the engine back by hand while the store still says on, so the values checked next can
    // only come from the second manager waking.
    e.Render().textScale = 1.0f;
    e.Tweens().SetReducedMotion(false);
    engine::GameObject::Create("Again")->AddComponent<OptionManager>();
    EXPECT_FLOAT_EQ(e.Render().textScale, option_values::kLargeTextScale);
    EXPECT_TRUE(e.Tweens().ReducedMotion());

    options->Set(option_values::kLargeText, false);
    options->Set(option_values::kReducedMotion, false);
    EXPECT_FLOAT_EQ(e.Render().textScale, 1.0f);
    EXPECT_FALSE(e.Tweens().ReducedMotion());
}

TEST_F(OptionManagerTest, EveryEffectIsSkippedWithoutItsManagerAndTheChoiceWaitsForIt) {
    // Empties the log first, so the check below sees only what the setters caused.
    engine::Debug::ClearCaptured();
    for (const Option& o : kOptions) {
        // Leaves music, sound effects and haptics off and the theme dark, which is what the
        // managers created below must pick up.
        o.set(*options, !o.byDefault);
        EXPECT_EQ(SaveData::GetInt(o.key, -1), o.byDefault ? 0 : 1) << o.key;
    }
    EXPECT_EQ(AudioManager::Instance(), nullptr) << "no manager is made up for an effect";
    EXPECT_EQ(HapticManager::Instance(), nullptr);
    EXPECT_EQ(ThemeManager::Instance(), nullptr);
    EXPECT_TRUE(engine::Debug::Captured().empty());

    // Managers that start later follow the stored choices.
    audio = CreateAudioManager(nullptr, StandInSounds());
    audio->Initialize();
    // Asks for music outright, so the silence comes from the stored choice and not from a lack of
    // any request.
    audio->PlayMusic();
    EXPECT_FALSE(audio->IsPlayingMusic());
    audio->PlayAudio(AudioSourceType::Button, 0);
    EXPECT_FALSE(audio->PoolSource(0)->isPlaying()) << "sound effects stay off";
    auto* haptics = engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
    haptics->Initialize();
    EXPECT_FALSE(haptics->Plugin().IsEnabled());
    auto* theme = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    // Read straight after AddComponent, with no further call or frame in between.
    EXPECT_EQ(theme->SelectedTheme(), ThemeType::Dark);
}

TEST_F(OptionManagerTest, MusicOffFadesTheMusicOutAndOnStartsItAgain) {
    audio = CreateAudioManager(nullptr, StandInSounds());
    audio->Initialize();
    options->SetEnableMusic(true);
    ASSERT_TRUE(audio->IsPlayingMusic());
    Seconds(1);
    options->SetEnableMusic(false);
    EXPECT_TRUE(audio->IsPlayingMusic()) << "with its fade";
    // Just longer than the fade, which was still sounding right after the switch.
    Seconds(1.1);
    EXPECT_FALSE(audio->IsPlayingMusic());
    options->SetEnableMusic(true);
    EXPECT_TRUE(audio->IsPlayingMusic());
    EXPECT_FLOAT_EQ(audio->MusicSource()->volume(), 1.0f);
}

TEST_F(OptionManagerTest, HapticFlipsThePluginSwitch) {
    auto* haptics = engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
    // Off comes before on, so neither check can pass merely on the state the plugin started in.
    options->SetEnableHaptic(false);
    EXPECT_FALSE(haptics->Plugin().IsEnabled());
    options->SetEnableHaptic(true);
    EXPECT_TRUE(haptics->Plugin().IsEnabled());
}

TEST_F(OptionManagerTest, DarkSwitchesTheThemeAndRaisesItsEvent) {
    auto* theme = engine::GameObject::Create("ThemeManager")->AddComponent<ThemeManager>();
    int raised = 0;
    theme->OnUpdateTheme.Add([&] { ++raised; });
    options->SetEnableDark(true);
    EXPECT_EQ(SaveData::GetInt("OPTION_THEME", -1), 1);
    EXPECT_EQ(theme->SelectedTheme(), ThemeType::Dark);
    // One change raises the event exactly once; the count of 2 below shows that switching back
    // does too.
    EXPECT_EQ(raised, 1);
    options->SetEnableDark(false);
    EXPECT_EQ(theme->SelectedTheme(), ThemeType::Light);
    EXPECT_EQ(raised, 2);
    // An odd stored number: off for the option, passed through by the theme.
    SaveData::SetInt("OPTION_THEME", 2);
    EXPECT_FALSE(options->EnableDark());
    EXPECT_EQ(theme->SelectedTheme(), static_cast<ThemeType>(2));
}

}  // namespace
