// EffectScore: parts in the order they were added, so the clip never depends on the slicing.
#include "assets/sounds/effect_score.h"

namespace sounds {

EffectScore::EffectScore(std::string name, double seconds, float peak)
    : name(std::move(name)),
      peak(peak),
      buffer(static_cast<int64_t>(seconds * engine::kAudioSampleRate), false) {}

bool EffectScore::Step() {
    if (next < parts.size()) {
        parts[next++](buffer);
    }
    return next >= parts.size();
}

engine::AudioClip EffectScore::Finish() && {
    while (!Step()) {
    }
    parts.clear();
    return std::move(buffer).ToClip(std::move(name), peak);
}

}  // namespace sounds
