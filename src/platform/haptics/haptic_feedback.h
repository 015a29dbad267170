// The four feedback kinds of the haptics plugin, with their names for logs and automation.
// The numbers index the name table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

enum class HapticFeedback : int32_t {
    LightImpact = 0,
    MediumImpact = 1,
    SuccessNotification = 2,
    FailureNotification = 3,
};

inline constexpr std::array<std::string_view, 4> kHapticFeedbackNames{
    "LightImpact",
    "MediumImpact",
    "SuccessNotification",
    "FailureNotification",
};

// The name of a kind, or an empty view for an unnamed number.
constexpr std::string_view HapticFeedbackName(HapticFeedback f) {
    const auto i = static_cast<int32_t>(f);
    return i >= 0 && i < static_cast<int32_t>(kHapticFeedbackNames.size())
               ? kHapticFeedbackNames[static_cast<size_t>(i)]
               : std::string_view{};
}

}  // namespace platform
