// The effects as small scores of tones and noise bursts.
#include "assets/sounds/effect_sounds.h"

#include <cmath>
#include <memory>
#include <utility>

#include "assets/sounds/noise.h"
#include "assets/sounds/sample_buffer.h"
#include "assets/sounds/tone.h"

namespace sounds {
namespace {
// Held as a double so that FramesOf and the burst's time steps divide and multiply without integer
// rounding.
constexpr double kRate = engine::kAudioSampleRate;

// Truncates toward zero, so a span loses any fraction of a frame and one shorter than a frame
// gives 0.
int64_t FramesOf(double seconds) {
    return static_cast<int64_t>(seconds * kRate);
}

// Bell-like partials: the inharmonic ones die first, as on a struck bar.
constexpr std::array<Partial, 4> kBell{{{1, 1, 1}, {2.76, 0.35, 0.45}, {5.40, 0.15, 0.25}, {}}};
constexpr std::array<Partial, 4> kMarimba{{{1, 1, 1}, {3.93, 0.22, 0.3}, {10.0, 0.05, 0.1}, {}}};
constexpr std::array<Partial, 4> kWarm{{{1, 1, 1}, {2, 0.35, 0.8}, {3, 0.15, 0.6}, {4, 0.06, 0.5}}};

// A burst of low-passed noise with an exponential decay.
void NoiseBurst(SampleBuffer& buffer, Noise& noise, double start, double length, double decay,
                double smoothing, float gain, float pan) {
    const int64_t first = FramesOf(start);
    const int64_t frames = FramesOf(length);
    float state = 0;
    const Pan place = Pan::Of(pan);
    for (int64_t i = 0; i < frames; ++i) {
        // One-pole low-pass: the state moves a fraction of the way to each new noise value, so a
        // smaller smoothing sounds duller (0.6 for the button's tick, 0.12 for the fireworks'
        // pop). It starts at 0 for each burst, while the generator runs on.
        state += static_cast<float>(smoothing) * (noise.Next() - state);
        const double t = static_cast<double>(i) / kRate;
        // The exponential fall is multiplied by a 1 ms linear rise, which makes frame 0 exactly
        // zero and avoids a click at the start.
        double env = std::exp(-t / decay) * std::min(1.0, t / 0.001);
        // A straight fade down to 1/frames on the last frame, so the burst closes near silence
        // however slow its decay. With no frames the loop is skipped and the division never
        // happens.
        env *= static_cast<double>(frames - i) / static_cast<double>(frames);
        buffer.AddPanned(first + i, static_cast<float>(state * env) * gain, place);
    }
}

EffectScore::Part Play(const Tone& tone) {
    // The tone is captured by value because the part runs after the score function and its locals
    // are gone.
    return [tone](SampleBuffer& buffer) { tone.AddTo(buffer); };
}

// A noise burst drawing on a generator the effect's later parts continue.
EffectScore::Part Burst(std::shared_ptr<Noise> noise, double start, double length, double decay,
                        double smoothing, float gain, float pan) {
    // Copies the pointer, not the generator: every copy of the part advances the same noise, which
    // lives as long as any part that holds it.
    return [=](SampleBuffer& buffer) {
        NoiseBurst(buffer, *noise, start, length, decay, smoothing, gain, pan);
    };
}
}  // namespace

EffectScore ButtonScore() {
    EffectScore score("Button", 0.07, kEffectPeak);
    Tone body{.length = 0.07,
              .frequency = 1250,
              .glideTo = 1050,
              .attack = 0.001,
              .decay = 0.012,
              .gain = 0.8f};
    body.partials = kMarimba;
    score.Add(Play(body));
    score.Add(Burst(std::make_shared<Noise>(0x1234u), 0, 0.012, 0.002, 0.6, 0.25f, 0));
    return score;
}

EffectScore NotificationScore() {
    EffectScore score("Notification", 0.95, kEffectPeak);
    Tone low{.length = 0.8,
             .frequency = MidiFrequency(76),
             .attack = 0.003,
             .decay = 0.28,
             .gain = 0.55f,
             .pan = -0.15f};
    low.partials = kBell;
    score.Add(Play(low));
    // Copied after the partials are set, so both notes share timbre, decay and gain. The second is
    // seven semitones up (76 to 83) and ends at 0.13 + 0.8 = 0.93 s, inside the 0.95 s buffer.
    Tone high = low;
    high.start = 0.13;
    high.frequency = MidiFrequency(83);
    high.pan = 0.15f;
    score.Add(Play(high));
    return score;
}

EffectScore RefillScore() {
    EffectScore score("Refill", 0.62, kEffectPeak);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        Tone t{.start = 0.065 * i,
               .length = 0.36,
               .frequency = MidiFrequency(notes[i]),
               .attack = 0.002,
               .decay = 0.08,
               .gain = 0.45f,
               .pan = -0.4f + 0.27f * i};
        t.partials = kBell;
        score.Add(Play(t));
    }
    return score;
}

EffectScore ClearScore() {
    EffectScore score("Clear", 1.6, kEffectPeak);
    const double chord[] = {60, 64, 67, 71, 72};
    for (int i = 0; i < 5; ++i) {
        // Each note starts 0.02 s later and is that much shorter, so all five end together at 1.55
        // s; the last runs from 0.08 s for 1.47 s.
        Tone t{.start = 0.02 * i,
               .length = 1.55 - 0.02 * i,
               .frequency = MidiFrequency(chord[i]),
               .attack = 0.12,
               .decay = 0.6,
               .gain = 0.22f,
               .pan = -0.5f + 0.25f * i};
        t.partials = kWarm;
        score.Add(Play(t));
    }
    const double sparkle[] = {84, 88, 91, 95, 96, 100};
    // Starts run from 0.18 to 0.53 s, on alternating sides, over the chord that is still sounding.
    for (int i = 0; i < 6; ++i) {
        Tone t{.start = 0.18 + 0.07 * i,
               .length = 0.5,
               .frequency = MidiFrequency(sparkle[i]),
               .attack = 0.002,
               .decay = 0.12,
               .gain = 0.12f,
               .pan = (i % 2 ? 0.6f : -0.6f)};
        t.partials = kBell;
        score.Add(Play(t));
    }
    return score;
}

EffectScore SuccessScore() {
    EffectScore score("Success", 0.65, kEffectPeak);
    const double notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        // Start plus length is 0.65 s for every note, the full buffer. The last note is louder and
        // has twice the decay, so the run settles on it.
        Tone t{.start = 0.075 * i,
               .length = 0.65 - 0.075 * i,
               .frequency = MidiFrequency(notes[i]),
               .attack = 0.002,
               .decay = i == 3 ? 0.22 : 0.11,
               .gain = i == 3 ? 0.6f : 0.45f,
               .pan = -0.3f + 0.2f * i};
        t.partials = kMarimba;
        score.Add(Play(t));
    }
    return score;
}

EffectScore PickScore() {
    EffectScore score("Pick", 0.1, kEffectPeak);
    Tone t{.length = 0.1,
           .frequency = 520,
           .glideTo = 900,
           .attack = 0.004,
           .decay = 0.05,
           .gain = 0.7f};
    t.partials = {{{1, 1, 1}, {2, 0.2, 0.7}, {}, {}}};
    score.Add(Play(t));
    return score;
}

EffectScore DropScore() {
    EffectScore score("Drop", 0.18, kEffectPeak);
    Tone t{.length = 0.18,
           .frequency = 310,
           .glideTo = 140,
           .attack = 0.002,
           .decay = 0.05,
           .gain = 0.8f};
    t.partials = {{{1, 1, 1}, {2, 0.3, 0.5}, {3, 0.1, 0.4}, {}}};
    score.Add(Play(t));
    score.Add(Burst(std::make_shared<Noise>(0xBEEFu), 0, 0.05, 0.01, 0.15, 0.35f, 0));
    return score;
}

EffectScore FireworksScore() {
    EffectScore score("Fireworks", 1.9, kEffectPeak);
    Tone whistle{.length = 0.42,
                 .frequency = 1100,
                 .glideTo = 2300,
                 .attack = 0.05,
                 .decay = 2.0,
                 .gain = 0.12f,
                 .pan = -0.2f};
    score.Add(Play(whistle));
    // The pop and the crackles share this generator, so the order of these parts matters: changing
    // the pop's length also changes where the crackles fall.
    auto noise = std::make_shared<Noise>(0xF1BEu);
    score.Add(Burst(noise, 0.42, 0.5, 0.11, 0.12, 0.9f, 0.1f));
    Tone boom{.start = 0.42,
              .length = 0.45,
              .frequency = 90,
              .glideTo = 55,
              .attack = 0.003,
              .decay = 0.12,
              .gain = 0.5f};
    score.Add(Play(boom));
    // Crackles: thinning out as the sparks fall, scattered across the stereo field; each one's
    // place comes from the noise the one before left.
    score.Add([noise](SampleBuffer& buffer) {
        double at = 0.55;
        // Stops at 48 crackles or at 1.75 s, whichever comes first; a 0.025 s burst begun just
        // before that still fits the 1.9 s buffer.
        for (int i = 0; i < 48 && at < 1.75; ++i) {
            const float pan = noise->Next() * 0.8f;
            // Falls in a line with time: 0.40 at 0.55 s, 0.225 at 1.2 s and about 0.08 near 1.75
            // s.
            const float gain = 0.35f * static_cast<float>(1.0 - (at - 0.55) / 1.3) + 0.05f;
            NoiseBurst(buffer, *noise, at, 0.025, 0.004, 0.7, gain, pan);
            // The random part of the gap widens with time: a draw of 0.5 gives 0.0345 s at 0.55 s
            // and 0.057 s at 1.55 s. The fixed 0.012 s keeps the loop moving when the draw is 0.
            at += 0.012 + 0.045 * noise->Unit() * (1.0 + (at - 0.55));
        }
    });
    return score;
}

}  // namespace sounds
