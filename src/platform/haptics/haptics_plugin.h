// HapticsPlugin: the stand-in for a phone's haptics plugin — a global on/off switch and four
// feedback kinds. While the switch is off every call is silent. Feedback rumbles a connected
// game controller through the engine's backend; without one it is only counted, so tests and
// the automation interface still see what was produced. One plugin belongs to its owner (the
// haptic manager), so no state is shared behind anyone's back.
#pragma once

#include <array>
#include <cstdint>

#include "platform/haptics/haptic_feedback.h"

namespace platform {

class HapticsPlugin {
public:
    // The global switch; on until told otherwise.
    void SetEnabled(bool value) { enabled = value; }
    bool IsEnabled() const { return enabled; }

    // Each returns true when feedback was produced (false while the switch is off).
    bool LightImpact() { return Play(HapticFeedback::LightImpact); }
    bool MediumImpact() { return Play(HapticFeedback::MediumImpact); }
    bool SuccessNotification() { return Play(HapticFeedback::SuccessNotification); }
    bool FailureNotification() { return Play(HapticFeedback::FailureNotification); }
    bool Play(HapticFeedback kind);

    // Feedback produced so far, per kind, and how much of it reached a controller.
    int64_t Count(HapticFeedback kind) const;
    int64_t RumbleCount() const { return rumbles; }

private:
    bool enabled = true;
    std::array<int64_t, 4> counts{};
    int64_t rumbles = 0;
};

}  // namespace platform
