#include "ui/option_values.h"

#include "util/save_data.h"

namespace option_values {

bool Get(const OptionValue& option) {
    return Tamsel::Save::SaveData::GetBool(option.key, option.defaultOn);
}

void Set(const OptionValue& option, bool on) {
    Tamsel::Save::SaveData::SetBool(option.key, on);
}

}  // namespace option_values
