// OptionManager: stored values with their defaults, and the effect of each set.
#include "ui/option_manager.h"

#include <nlohmann/json.hpp>

#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/theme/theme_manager.h"
#include "util/save_data.h"

namespace {
using Tamsel::Save::SaveData;

// Each option is one entry in the save data under its own key, and nothing is cached here, so
// getters and AutomationState agree after any set. The defaults are passed at each read, and a
// default changed in a getter must be changed in AutomationState too.
constexpr const char* kMusicKey = "OPTION_MUSIC";
constexpr const char* kAudioKey = "OPTION_AUDIO";
constexpr const char* kHapticKey = "OPTION_HAPTIC";
// ThemeManager reads and writes this same key, so the two strings must stay equal.
constexpr const char* kThemeKey = "OPTION_THEME";
}  // namespace

bool OptionManager::EnableMusic() const {
    return SaveData::GetBool(kMusicKey, true);
}

void OptionManager::SetEnableMusic(bool value) {
    SaveData::SetBool(kMusicKey, value);
    if (AudioManager* audio = AudioManager::Instance()) {
        if (value) {
            audio->PlayMusic();
        } else {
            audio->StopMusic();
        }
    }
}

bool OptionManager::EnableAudio() const {
    return SaveData::GetBool(kAudioKey, true);
}

void OptionManager::SetEnableAudio(bool value) {
    // Storing is enough, as no running sound is started or stopped here.
    SaveData::SetBool(kAudioKey, value);
}

bool OptionManager::EnableHaptic() const {
    return SaveData::GetBool(kHapticKey, true);
}

void OptionManager::SetEnableHaptic(bool value) {
    SaveData::SetBool(kHapticKey, value);
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->ToggleHaptic(value);
    }
}

bool OptionManager::EnableDark() const {
    return SaveData::GetBool(kThemeKey, false);
}

void OptionManager::SetEnableDark(bool value) {
    SaveData::SetBool(kThemeKey, value);
    if (ThemeManager* theme = ThemeManager::Instance()) {
        // This writes the key again as a number, 1 for Dark or 0 for Light, and notifies the
        // listeners. Without a manager, the write above still keeps the choice.
        theme->SetSelectedTheme(value ? ThemeType::Dark : ThemeType::Light);
    }
}

nlohmann::ordered_json OptionManager::AutomationState() {
    return {{"music", SaveData::GetBool(kMusicKey, true)},
            {"audio", SaveData::GetBool(kAudioKey, true)},
            {"haptic", SaveData::GetBool(kHapticKey, true)},
            {"dark", SaveData::GetBool(kThemeKey, false)}};
}
