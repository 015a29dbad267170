// The sound effects the game plays by name, and the two kinds of audio output. The effect
// names double as the clips' names, which the automation state reports.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/level/enum_names.h"

enum class AudioSourceType : int32_t {
    None = 0,
    Button = 1,
    Notification = 2,
    Refill = 3,
    Clear = 4,
    Success = 5,
    Pick = 6,
    Drop = 7,
    Fireworks = 8,
};

inline constexpr std::array<EnumName<AudioSourceType>, 9> kAudioSourceTypeNames{{
    {AudioSourceType::None, "None"},
    {AudioSourceType::Button, "Button"},
    {AudioSourceType::Notification, "Notification"},
    {AudioSourceType::Refill, "Refill"},
    {AudioSourceType::Clear, "Clear"},
    {AudioSourceType::Success, "Success"},
    {AudioSourceType::Pick, "Pick"},
    {AudioSourceType::Drop, "Drop"},
    {AudioSourceType::Fireworks, "Fireworks"},
}};

constexpr std::string_view AudioSourceTypeName(AudioSourceType t) {
    return enum_names_detail::NameIn<AudioSourceType>(kAudioSourceTypeNames, t);
}

enum class AudioType : int32_t {
    Music = 0,
    Audio = 1,
};

inline constexpr std::array<EnumName<AudioType>, 2> kAudioTypeNames{{
    {AudioType::Music, "Music"},
    {AudioType::Audio, "Audio"},
}};

constexpr std::string_view AudioTypeName(AudioType t) {
    return enum_names_detail::NameIn<AudioType>(kAudioTypeNames, t);
}
