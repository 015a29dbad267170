// HapticsPlugin: rumble patterns for a controller. Notifications are longer than impacts and
// failure is the strongest, so the four kinds stay apart by feel.
#include "platform/haptics/haptics_plugin.h"

#include "engine/backend.h"
#include "engine/engine.h"

namespace platform {
namespace {
struct Pattern {
    float strength;
    int milliseconds;
};
constexpr std::array<Pattern, 4> kPatterns{{
    {0.25f, 20},   // light impact
    {0.55f, 35},   // medium impact
    {0.45f, 90},   // success notification
    {0.90f, 160},  // failure notification
}};
}  // namespace

bool HapticsPlugin::Play(HapticFeedback kind) {
    const auto index = static_cast<size_t>(kind);
    if (!enabled || index >= kPatterns.size()) {
        return false;
    }
    ++counts[index];
    engine::Engine* e = engine::Engine::Current();
    if (e && e->backend &&
        e->backend->Rumble(kPatterns[index].strength, kPatterns[index].milliseconds)) {
        ++rumbles;
    }
    return true;
}

int64_t HapticsPlugin::Count(HapticFeedback kind) const {
    const auto index = static_cast<size_t>(kind);
    return index < counts.size() ? counts[index] : 0;
}

}  // namespace platform
