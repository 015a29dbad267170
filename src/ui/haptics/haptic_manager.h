// HapticManager: turns the game's haptic events into plugin feedback. It has no option check
// of its own; the plugin's switch, which follows the haptic option, decides. The events that
// produced feedback are kept in a small fixed ring for the automation state, so recording
// never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/single_instance.h"
#include "platform/haptics/haptics_plugin.h"
#include "ui/haptics/haptic_type.h"

class HapticManager : public engine::Component, public engine::SingleInstance<HapticManager> {
public:
    HapticManager() : engine::Component(false) {}

    // Logs and sets the plugin's switch from the stored haptic option.
    void Initialize();
    void ToggleHaptic(bool value);
    void StartHaptic() { ToggleHaptic(true); }
    void StopHaptic() { ToggleHaptic(false); }
    void PlayHaptic(HapticType type);

    const platform::HapticsPlugin& Plugin() const { return plugin; }
    // The most recent events that produced feedback, oldest first.
    std::vector<HapticType> Recorded() const;
    void ClearRecorded() { recordedCount = 0; }

    // The automation "haptics" fragment: the names of Recorded().
    static nlohmann::ordered_json AutomationState();

    static constexpr size_t kRecordLimit = 32;

private:
    void Record(HapticType type);

    platform::HapticsPlugin plugin;
    std::array<HapticType, kRecordLimit> recorded{};
    size_t recordedCount = 0;  // total recorded since the last clear
};
