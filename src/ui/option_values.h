// The player's stored options: one table of their keys and defaults over the save data. On/off
// options are stored as the integers 1 and 0, levels (the volumes) as floats from 0 to 1.
// Anything may read them; only the option manager sets them, since a set must also be applied
// (the music started, the haptics switched, the theme faded, the text grown).
#pragma once

#include <array>
#include <string_view>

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
inline constexpr OptionValue kLargeText{"OPTION_LARGE_TEXT", "largeText", false};
inline constexpr OptionValue kReducedMotion{"OPTION_REDUCED_MOTION", "reducedMotion", false};
inline constexpr OptionValue kTileMarks{"OPTION_TILE_MARKS", "tileMarks", false};
inline constexpr OptionValue kLeftHanded{"OPTION_LEFT_HANDED", "leftHanded", false};
inline constexpr std::array kAll{kMusic,     kAudio,         kHaptic,    kDark,
                                 kLargeText, kReducedMotion, kTileMarks, kLeftHanded};

struct LevelValue {
    const char* key;
    const char* stateName;
    float defaultLevel;
};

inline constexpr LevelValue kMusicVolume{"OPTION_MUSIC_VOLUME", "musicVolume", 1.0f};
inline constexpr LevelValue kAudioVolume{"OPTION_AUDIO_VOLUME", "audioVolume", 1.0f};
inline constexpr std::array kLevels{kMusicVolume, kAudioVolume};

// How much larger text is drawn with the larger-text option on.
inline constexpr float kLargeTextScale = 1.3f;

// On only when the stored integer is exactly 1.
bool Get(const OptionValue& option);
void Set(const OptionValue& option, bool on);
// Within 0 ... 1; a stored value out of range is brought into it, one that is not a number
// reads as the default.
float Get(const LevelValue& level);
// Stores `value` brought into 0 ... 1 and returns what was stored; not a number stores the
// default.
float Set(const LevelValue& level, float value);

// The table entry of a state name, or none.
const OptionValue* FindOption(std::string_view stateName);
const LevelValue* FindLevel(std::string_view stateName);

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
