// The player's stored on/off options: one table of their keys and defaults over the save
// data. Anything may read them; only the option manager sets them, since a set must also be
// applied (the music started, the haptics switched, the theme faded).
#pragma once

#include <array>

namespace option_values {

struct OptionValue {
    const char* key;        // the stored key
    const char* stateName;  // its name in the automation state
    bool defaultOn;         // when nothing (or nothing readable) is stored
};

inline constexpr OptionValue kMusic{"OPTION_MUSIC", "music", true};
inline constexpr OptionValue kAudio{"OPTION_AUDIO", "audio", true};
inline constexpr OptionValue kHaptic{"OPTION_HAPTIC", "haptic", true};
// Shared with the theme manager, which stores the theme's number here (1 is dark).
inline constexpr OptionValue kDark{"OPTION_THEME", "dark", false};
inline constexpr std::array kAll{kMusic, kAudio, kHaptic, kDark};

// On only when the stored integer is exactly 1.
bool Get(const OptionValue& option);
void Set(const OptionValue& option, bool on);

inline bool MusicOn() {
    return Get(kMusic);
}
inline bool AudioOn() {
    return Get(kAudio);
}
inline bool HapticOn() {
    return Get(kHaptic);
}
inline bool DarkOn() {
    return Get(kDark);
}

}  // namespace option_values
