// HapticManager over the plugin stand-in: the kind behind each event, the global switch, the
// start-up reading of the option, controller rumble and the automation record.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

#include "audio/audio_fixture.h"
#include "engine/debug.h"
#include "ui/haptics/haptic_manager.h"
#include "util/save_data.h"

namespace {

using platform::HapticFeedback;

// A backend with a controller attached: every rumble succeeds and is kept.
class RumbleBackend : public engine::NullBackend {
public:
    bool Rumble(float strength, int milliseconds) override {
        rumbles.emplace_back(strength, milliseconds);
        return true;
    }
    // Pairs of strength and milliseconds in call order, so index 0 is the first event played after
    // the backend was attached.
    std::vector<std::pair<float, int>> rumbles;
};

// Each test starts with an option manager and a haptic manager made in that order. SetUp does not
// call Initialize on either, so a test that depends on the start-up reading has to call it.
class HapticManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        options = engine::GameObject::Create("OptionManager")->AddComponent<OptionManager>();
        haptics = engine::GameObject::Create("HapticManager")->AddComponent<HapticManager>();
    }
    // Sums the plugin's counts over all feedback kinds, which shows up a call that went to the
    // wrong kind or was made twice. The index is cast straight to the enum, so the enumerators
    // must run from 0 without gaps, in step with the names table.
    int64_t Total() const {
        int64_t total = 0;
        for (size_t i = 0; i < platform::kHapticFeedbackNames.size(); ++i) {
            total += haptics->Plugin().Count(static_cast<HapticFeedback>(i));
        }
        return total;
    }
    HapticManager* haptics = nullptr;
};

TEST_F(HapticManagerTest, EachEventMakesItsOwnFeedback) {
    const std::pair<HapticType, HapticFeedback> table[] = {
        {HapticType::UIPOPUP, HapticFeedback::SuccessNotification},
        {HapticType::CLEAR, HapticFeedback::FailureNotification},
        {HapticType::MATCH, HapticFeedback::MediumImpact},
        {HapticType::SLIDE, HapticFeedback::LightImpact},
    };
    for (const auto& [type, feedback] : table) {
        // Both counts are read again for each row, so a row does not depend on how many events
        // came before it.
        const int64_t before = haptics->Plugin().Count(feedback);
        const int64_t totalBefore = Total();
        haptics->PlayHaptic(type);
        EXPECT_EQ(haptics->Plugin().Count(feedback), before + 1) << HapticTypeName(type);
        EXPECT_EQ(Total(), totalBefore + 1) << "exactly one plugin call";
    }
    // The value 9 has no row in the table. The four rows have added one call each, so a total
    // still at 4 means this event reached no feedback kind.
    haptics->PlayHaptic(static_cast<HapticType>(9));
    EXPECT_EQ(Total(), 4) << "an unknown event makes none";
}

// Traces the total through the switch: SLIDE makes it 1, stopping empties the record but leaves
// the plugin's counts alone, the muted events add nothing, and MATCH after the restart makes it 2.
TEST_F(HapticManagerTest, TheSwitchSilencesEverythingAndRestoresAtOnce) {
    haptics->PlayHaptic(HapticType::SLIDE);
    haptics->StopHaptic();
    EXPECT_TRUE(haptics->Recorded().empty()) << "what was felt before the switch is gone";
    // Walking the names table covers any event listed there later without a change to this test.
    for (const auto& entry : kHapticTypeNames) {
        haptics->PlayHaptic(entry.value);
    }
    EXPECT_EQ(Total(), 1);
    EXPECT_TRUE(haptics->Recorded().empty());
    haptics->StartHaptic();
    haptics->PlayHaptic(HapticType::MATCH);
    EXPECT_EQ(Total(), 2);
}

TEST_F(HapticManagerTest, InitializeLogsAndFollowsTheStoredOption) {
    // The option is written straight to the save data, past the option manager's setter, so
    // Initialize is what has to carry it to the plugin. The second call shows that the option is
    // read again each time, and that a stored integer 1 counts as on.
    Tamsel::Save::SaveData::SetBool("OPTION_HAPTIC", false);
    haptics->Initialize();
    EXPECT_TRUE(engine::Debug::Contains("Initialize HapticManager..."));
    EXPECT_FALSE(haptics->Plugin().IsEnabled());
    Tamsel::Save::SaveData::SetInt("OPTION_HAPTIC", 1);
    haptics->Initialize();
    EXPECT_TRUE(haptics->Plugin().IsEnabled());
}

TEST_F(HapticManagerTest, FeedbackRumblesAConnectedController) {
    haptics->PlayHaptic(HapticType::SLIDE);
    EXPECT_EQ(haptics->Plugin().RumbleCount(), 0) << "the null backend has no controller";
    RumbleBackend pad;
    // The engine now holds a plain pointer to a local object, so it must be pointed elsewhere
    // before this test returns.
    engine.backend = &pad;
    haptics->PlayHaptic(HapticType::SLIDE);
    haptics->PlayHaptic(HapticType::CLEAR);
    engine.backend = nullptr;
    haptics->PlayHaptic(HapticType::MATCH);  // no backend at all: still counted
    // Restored before the ASSERT below, because a failed ASSERT leaves the function at once and
    // would skip the restore.
    engine.backend = &backend;
    ASSERT_EQ(pad.rumbles.size(), 2u);
    EXPECT_LT(pad.rumbles[0].first, pad.rumbles[1].first) << "failure is felt more than light";
    // Of the four events, only the two played with the pad attached rumble. The plugin still
    // counts all four, so feedback does not depend on a controller.
    EXPECT_EQ(haptics->Plugin().RumbleCount(), 2);
    EXPECT_EQ(Total(), 4);
}

TEST_F(HapticManagerTest, TheAutomationRecordKeepsTheLatestEventsByName) {
    EXPECT_EQ(HapticManager::AutomationState(), nlohmann::ordered_json::array());
    haptics->PlayHaptic(HapticType::MATCH);
    haptics->PlayHaptic(HapticType::UIPOPUP);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(HapticManager::AutomationState(), (nlohmann::ordered_json{"MATCH", "UIPOPUP"}));
    // Filling the record to its limit with SLIDE pushes out MATCH and UIPOPUP. CLEAR then
    // displaces the oldest SLIDE, so the size stays at the limit with SLIDE in front and CLEAR at
    // the back.
    for (size_t i = 0; i < HapticManager::kRecordLimit; ++i) {
        haptics->PlayHaptic(HapticType::SLIDE);
    }
    haptics->PlayHaptic(HapticType::CLEAR);
    const std::vector<HapticType> kept = haptics->Recorded();
    ASSERT_EQ(kept.size(), HapticManager::kRecordLimit);
    EXPECT_EQ(kept.front(), HapticType::SLIDE);
    EXPECT_EQ(kept.back(), HapticType::CLEAR);
    haptics->ClearRecorded();
    EXPECT_TRUE(haptics->Recorded().empty());
}

}  // namespace
