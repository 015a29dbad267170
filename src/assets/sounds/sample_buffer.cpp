// SampleBuffer: wrapped writes, mixing and normalisation.
#include "assets/sounds/sample_buffer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace sounds {
namespace {
constexpr double kEndFadeSeconds = 0.004;
}  // namespace

SampleBuffer::SampleBuffer(int64_t frames, bool circular)
    : left(static_cast<size_t>(std::max<int64_t>(frames, 1)), 0.0f),
      right(static_cast<size_t>(std::max<int64_t>(frames, 1)), 0.0f),
      circular(circular) {}

size_t SampleBuffer::Index(int64_t frame) const {
    const auto n = static_cast<int64_t>(left.size());
    if (frame >= 0 && frame < n) {
        return static_cast<size_t>(frame);
    }
    return static_cast<size_t>(((frame % n) + n) % n);
}

void SampleBuffer::Add(int64_t frame, float l, float r) {
    if (!circular && (frame < 0 || frame >= Frames())) {
        return;
    }
    const size_t i = Index(frame);
    left[i] += l;
    right[i] += r;
}

Pan Pan::Of(float position) {
    const double angle = (std::clamp(position, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void SampleBuffer::Mix(const SampleBuffer& source, int64_t delayFrames, float gainLeft,
                       float gainRight) {
    for (int64_t i = 0; i < source.Frames(); ++i) {
        const auto s = static_cast<size_t>(i);
        Add(i + delayFrames, source.left[s] * gainLeft, source.right[s] * gainRight);
    }
}

float SampleBuffer::Peak() const {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    }
    return peak;
}

engine::AudioClip SampleBuffer::ToClip(std::string name, float peak) const {
    auto data = std::make_shared<engine::AudioClipData>();
    data->name = std::move(name);
    const float current = Peak();
    const float gain = current > 0 ? std::clamp(peak, 0.0f, 1.0f) / current : 0.0f;
    const int64_t frames = Frames();
    const auto fadeFrames = static_cast<int64_t>(kEndFadeSeconds * engine::kAudioSampleRate);
    data->samples.resize(static_cast<size_t>(frames) * engine::kAudioChannels);
    for (int64_t i = 0; i < frames; ++i) {
        float g = gain;
        if (!circular && i >= frames - fadeFrames) {
            // Fades only ever lower a sample, so the peak stays within the target.
            g *= static_cast<float>(frames - 1 - i) / static_cast<float>(fadeFrames);
        }
        const auto s = static_cast<size_t>(i);
        data->samples[2 * s] = std::clamp(left[s] * g, -1.0f, 1.0f);
        data->samples[2 * s + 1] = std::clamp(right[s] * g, -1.0f, 1.0f);
    }
    return data;
}

}  // namespace sounds
