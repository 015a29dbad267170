/*
 * Typed access to the save data through the table entries of the header. A read passes the entry's
 * own default along, and levels go through Clamped both when read and when stored, so a bad number
 * is corrected on either path.
 */
#include "ui/option_values.h"

#include <algorithm>
#include <cmath>

#include "util/save_data.h"

namespace option_values {
namespace {

// The finite test must come first, since std::clamp hands a NaN straight back. So 1.7 becomes 1,
// while an infinity becomes defaultLevel.
float Clamped(const LevelValue& level, float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : level.defaultLevel;
}

}  // namespace

bool Get(const OptionValue& option) {
    return Tamsel::Save::SaveData::GetBool(option.key, option.defaultOn);
}

void Set(const OptionValue& option, bool on) {
    Tamsel::Save::SaveData::SetBool(option.key, on);
}

float Get(const LevelValue& level) {
    return Clamped(level, Tamsel::Save::SaveData::GetFloat(level.key, level.defaultLevel));
}

float Set(const LevelValue& level, float value) {
    return Tamsel::Save::SaveData::SetFloat(level.key, Clamped(level, value));
}

const OptionValue* FindOption(std::string_view stateName) {
    for (const OptionValue& option : kAll) {
        if (stateName == option.stateName) {
            return &option;
        }
    }
    return nullptr;
}

const LevelValue* FindLevel(std::string_view stateName) {
    for (const LevelValue& level : kLevels) {
        if (stateName == level.stateName) {
            return &level;
        }
    }
    return nullptr;
}

}  // namespace option_values
