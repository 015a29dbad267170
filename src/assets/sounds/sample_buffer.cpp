// SampleBuffer: wrapped writes, mixing and normalisation.
#include "assets/sounds/sample_buffer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace sounds {
namespace {
// Collects synthesised audio as floats and turns it into a finished clip. Writes add to what is
// there, so voices can overlap and exceed full scale on the way; ToClip measures the peak at the
// end and scales everything by one gain. Index maps a frame to its place, and stride, 1 or 2,
// turns that into a position in the interleaved samples. ToClip empties the buffer, so it comes
// last.
constexpr double kEndFadeSeconds = 0.004;
}  // namespace

// At least one frame is kept even for a zero or negative length, so the modulo in Index has a
// divisor.
SampleBuffer::SampleBuffer(int64_t frames, bool circular, Channels channels)
    : samples(static_cast<size_t>(std::max<int64_t>(frames, 1)) * static_cast<size_t>(channels),
              0.0f),
      stride(static_cast<size_t>(channels)),
      circular(circular) {}

size_t SampleBuffer::Index(int64_t frame) const {
    const int64_t n = Frames();
    if (frame >= 0 && frame < n) {
        return static_cast<size_t>(frame);
    }
    // C++ remainders take the sign of the dividend, hence the added n: with 100 frames, -1 gives
    // 99 and 250 gives 50.
    return static_cast<size_t>(((frame % n) + n) % n);
}

void SampleBuffer::Add(int64_t frame, float l, float r) {
    if (!circular && (frame < 0 || frame >= Frames())) {
        return;
    }
    const size_t i = Index(frame) * stride;
    if (stride == 1) {
        samples[i] += 0.5f * (l + r);
        return;
    }
    samples[i] += l;
    samples[i + 1] += r;
}

void SampleBuffer::AddMono(int64_t frame, float value) {
    if (stride == 1) {
        if (circular || (frame >= 0 && frame < Frames())) {
            samples[Index(frame)] += value;
        }
        return;
    }
    Add(frame, value, value);
}

Pan Pan::Of(float position) {
    // Maps -1 … 1 to 0 … π/2, so the squared gains sum to 1: the centre gives π/4 and about 0.707
    // on each side.
    const double angle = (std::clamp(position, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
}

void SampleBuffer::Mix(const SampleBuffer& source, int64_t delayFrames, float gainLeft,
                       float gainRight) {
    for (int64_t i = 0; i < source.Frames(); ++i) {
        Add(i + delayFrames, source.Left(i) * gainLeft, source.Right(i) * gainRight);
    }
}

float SampleBuffer::Peak() const {
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

bool SampleBuffer::ChannelsAlike() const {
    if (stride == 1) {
        return true;
    }
    for (size_t i = 0; i < samples.size(); i += stride) {
        if (samples[i] != samples[i + 1]) {
            return false;
        }
    }
    return true;
}

engine::AudioClip SampleBuffer::ToClip(std::string name, float peak) && {
    auto data = std::make_shared<engine::AudioClipData>();
    data->name = std::move(name);
    const float current = Peak();
    // Silence has no peak to divide by and stays silent; otherwise a peak of 0.25 with a target of
    // 0.5 gives a gain of 2.
    const float gain = current > 0 ? std::clamp(peak, 0.0f, 1.0f) / current : 0.0f;
    const int64_t frames = Frames();
    const auto fadeFrames = static_cast<int64_t>(kEndFadeSeconds * engine::kAudioSampleRate);
    // A sound that is the same on both sides is kept once and heard on both.
    const size_t kept = ChannelsAlike() ? 1 : stride;
    data->channels = static_cast<int>(kept);
    data->samples.resize(static_cast<size_t>(frames) * kept);
    for (int64_t i = 0; i < frames; ++i) {
        float g = gain;
        // With 200 fade frames the factor runs from 199/200 down to 0 on the last frame; a sound
        // shorter than the fade starts below full gain. A loop skips this, as a dip would be heard
        // at its seam.
        if (!circular && i >= frames - fadeFrames) {
            // Fades only ever lower a sample, so the peak stays within the target.
            g *= static_cast<float>(frames - 1 - i) / static_cast<float>(fadeFrames);
        }
        const auto s = static_cast<size_t>(i) * stride;
        const auto d = static_cast<size_t>(i) * kept;
        for (size_t c = 0; c < kept; ++c) {
            data->samples[d + c] = engine::AudioClipData::FromFloat(samples[s + c] * g);
        }
    }
    samples.clear();
    samples.shrink_to_fit();
    return data;
}

}  // namespace sounds
