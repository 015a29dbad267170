// HapticManager: one plugin call per event, as the table of kinds says.
#include "ui/haptics/haptic_manager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/debug.h"
#include "ui/option_values.h"

void HapticManager::Initialize() {
    engine::Debug::Log("Initialize HapticManager...");
    // Going through ToggleHaptic means that a start with the option off also empties the record.
    ToggleHaptic(option_values::HapticOn());
}

void HapticManager::ToggleHaptic(bool value) {
    plugin.SetEnabled(value);
    if (!value) {
        // Switched off, nothing is felt: the record starts again empty.
        ClearRecorded();
    }
}

void HapticManager::PlayHaptic(HapticType type) {
    // Stays false when the plugin reports no feedback or the type matches no case, and the event
    // is then not recorded.
    bool produced = false;
    switch (type) {
        case HapticType::UIPOPUP:
            produced = plugin.SuccessNotification();
            break;
        case HapticType::CLEAR:
            produced = plugin.FailureNotification();
            break;
        case HapticType::MATCH:
            produced = plugin.MediumImpact();
            break;
        case HapticType::SLIDE:
            produced = plugin.LightImpact();
            break;
    }
    if (produced) {
        Record(type);
    }
}

void HapticManager::Record(HapticType type) {
    // The count keeps growing and its remainder picks the slot: with 32 already recorded, the next
    // event goes to slot 0 and overwrites the oldest.
    recorded[recordedCount % kRecordLimit] = type;
    ++recordedCount;
}

std::vector<HapticType> HapticManager::Recorded() const {
    std::vector<HapticType> out;
    const size_t kept = recordedCount < kRecordLimit ? recordedCount : kRecordLimit;
    out.reserve(kept);
    // After 40 events `kept` is 32 and i runs from 8 to 39, reading slots 8 to 31 and then 0 to 7,
    // which is oldest first.
    for (size_t i = recordedCount - kept; i < recordedCount; ++i) {
        out.push_back(recorded[i % kRecordLimit]);
    }
    return out;
}

nlohmann::ordered_json HapticManager::AutomationState() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Without a manager the result is an empty array, not null.
    if (const HapticManager* manager = Instance()) {
        for (HapticType type : manager->Recorded()) {
            out.push_back(std::string(HapticTypeName(type)));
        }
    }
    return out;
}
