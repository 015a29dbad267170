// OptionManager: stored values with their defaults, and the effect of each set.
#include "ui/option_manager.h"

#include <nlohmann/json.hpp>

#include "ui/audio/audio_manager.h"
#include "ui/haptics/haptic_manager.h"
#include "ui/option_values.h"
#include "ui/theme/theme_manager.h"

namespace ov = option_values;

bool OptionManager::EnableMusic() const {
    return ov::MusicOn();
}

void OptionManager::SetEnableMusic(bool value) {
    ov::Set(ov::kMusic, value);
    if (AudioManager* audio = AudioManager::Instance()) {
        if (value) {
            audio->PlayMusic();
        } else {
            audio->StopMusic();
        }
    }
}

bool OptionManager::EnableAudio() const {
    return ov::AudioOn();
}

void OptionManager::SetEnableAudio(bool value) {
    ov::Set(ov::kAudio, value);
}

bool OptionManager::EnableHaptic() const {
    return ov::HapticOn();
}

void OptionManager::SetEnableHaptic(bool value) {
    ov::Set(ov::kHaptic, value);
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->ToggleHaptic(value);
    }
}

bool OptionManager::EnableDark() const {
    return ov::DarkOn();
}

void OptionManager::SetEnableDark(bool value) {
    ov::Set(ov::kDark, value);
    if (ThemeManager* theme = ThemeManager::Instance()) {
        theme->SetSelectedTheme(value ? ThemeType::Dark : ThemeType::Light);
    }
}

nlohmann::ordered_json OptionManager::AutomationState() {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const ov::OptionValue& option : ov::kAll) {
        state[option.stateName] = ov::Get(option);
    }
    return state;
}
