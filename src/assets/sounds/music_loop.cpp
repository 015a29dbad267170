// The music loop: a small score rendered with wavetable voices whose phases come from exact
// integer arithmetic on the loop's frame index.
#include "assets/sounds/music_loop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "assets/sounds/sample_buffer.h"
#include "assets/sounds/sine_table.h"
#include "assets/sounds/tone.h"

namespace sounds {
namespace {
constexpr int64_t kRate = engine::kAudioSampleRate;
constexpr int64_t kLoopFrames = static_cast<int64_t>(kMusicLoopSeconds) * kRate;
constexpr int64_t kLoopCycles = static_cast<int64_t>(kMusicLoopSeconds);  // per hertz
constexpr double kBeat = 0.5;                                             // 120 beats a minute
constexpr double kStep = kBeat / 2;
constexpr double kChordSeconds = 4.0;
constexpr int kTableSize = 4096;

using Table = std::vector<float>;

// A single cycle of a sum of harmonics, scaled so its peak is 1.
Table MakeTable(const std::vector<double>& harmonics) {
    Table table(kTableSize + 1);
    float peak = 0;
    for (int i = 0; i < kTableSize; ++i) {
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h) {
            v += harmonics[h] *
                 std::sin(2.0 * std::numbers::pi * static_cast<double>(h + 1) * i / kTableSize);
        }
        table[static_cast<size_t>(i)] = static_cast<float>(v);
        peak = std::max(peak, std::fabs(static_cast<float>(v)));
    }
    for (float& v : table) {
        v /= peak;
    }
    table[kTableSize] = table[0];
    return table;
}

// An oscillator tied to the loop: its frequency is `cycles` whole cycles per loop, and its
// phase at frame n is exactly cycles * n / loopFrames (integer arithmetic, no drift), so
// frame n and frame n + loopFrames always agree. Steps one frame per Next().
class LoopPhase {
public:
    static int64_t CyclesNear(double hertz) {
        return std::max<int64_t>(1, std::llround(hertz * kLoopCycles));
    }
    LoopPhase(int64_t cycles, int64_t frame)
        : cycles(cycles), acc(Wrap(Wrap(cycles) * Wrap(frame))) {}

    float Next(const Table& table) {
        // The loop is a whole number of table lengths, so the index is an exact division.
        const auto i = static_cast<size_t>(acc / kFramesPerEntry);
        const auto frac = static_cast<float>(acc - static_cast<int64_t>(i) * kFramesPerEntry) *
                          (1.0f / kFramesPerEntry);
        acc += cycles;
        if (acc >= kLoopFrames) {
            acc -= kLoopFrames;
        }
        return table[i] + (table[i + 1] - table[i]) * frac;
    }

private:
    static constexpr int64_t kFramesPerEntry = kLoopFrames / kTableSize;
    static_assert(kLoopFrames % kTableSize == 0);
    static int64_t Wrap(int64_t v) { return ((v % kLoopFrames) + kLoopFrames) % kLoopFrames; }
    int64_t cycles;
    int64_t acc;
};

double Cents(double hertz, double cents) {
    return hertz * std::pow(2.0, cents / 1200.0);
}

int64_t FrameAt(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * kRate));
}

// A smooth attack-sustain-release envelope: raised-cosine ramps, zero at both ends.
double Swell(double t, double attack, double hold, double release) {
    const SineTable& sine = SineTable::Get();
    if (t < attack) {
        return 0.5 - 0.5 * sine.Cycle(0.25 + 0.5 * t / attack);
    }
    if (t < attack + hold) {
        return 1.0;
    }
    const double r = t - attack - hold;
    return r < release ? 0.5 + 0.5 * sine.Cycle(0.25 + 0.5 * r / release) : 0.0;
}

struct Chord {
    std::array<int, 4> pad;
    int bass;
};

// Fmaj7 Dm7 Bbmaj7 C | Fmaj7 Am7 Bbmaj7 C7 — the last chord leads back to the first.
constexpr std::array<Chord, 8> kChords{{
    {{53, 57, 60, 64}, 41},
    {{50, 53, 57, 60}, 38},
    {{53, 57, 58, 62}, 46},
    {{55, 60, 64, 67}, 48},
    {{53, 57, 60, 64}, 41},
    {{52, 55, 57, 60}, 45},
    {{53, 57, 58, 62}, 46},
    {{55, 58, 60, 64}, 48},
}};

struct Note {
    int step;  // eighth notes from the loop start
    int midi;
    int steps;
};

constexpr Note kMelody[] = {
    {0, 69, 2},   {2, 72, 2},   {4, 76, 3},   {7, 74, 1},   {8, 72, 4},   {12, 69, 2},
    {14, 67, 2},  {16, 65, 2},  {18, 69, 2},  {20, 74, 3},  {23, 72, 1},  {24, 69, 6},
    {32, 74, 2},  {34, 77, 2},  {36, 76, 2},  {38, 74, 2},  {40, 72, 4},  {44, 69, 2},
    {46, 70, 2},  {48, 72, 3},  {51, 67, 1},  {52, 76, 4},  {56, 74, 2},  {58, 72, 2},
    {60, 67, 4},  {64, 69, 2},  {66, 72, 2},  {68, 77, 3},  {71, 76, 1},  {72, 72, 4},
    {76, 81, 2},  {78, 79, 2},  {80, 76, 2},  {82, 72, 2},  {84, 69, 3},  {87, 67, 1},
    {88, 69, 4},  {92, 72, 2},  {94, 76, 2},  {96, 74, 3},  {99, 72, 1},  {100, 70, 2},
    {102, 69, 2}, {104, 65, 4}, {108, 69, 2}, {110, 72, 2}, {112, 70, 2}, {114, 67, 2},
    {116, 76, 4}, {120, 74, 2}, {122, 72, 2}, {124, 67, 4},
};

void RenderPads(SampleBuffer& out, const Table& table, const Table& lfo, int64_t breathCycles) {
    constexpr double kAttack = 1.2;
    constexpr double kRelease = 1.6;
    constexpr float kGain = 0.07f;
    std::vector<float> envelope;
    std::vector<float> left;
    std::vector<float> right;
    for (size_t c = 0; c < kChords.size(); ++c) {
        const double start = static_cast<double>(c) * kChordSeconds - 0.4;
        const double hold = kChordSeconds + 0.4 - kAttack;
        const int64_t first = FrameAt(start);
        const int64_t frames = FrameAt(kAttack + hold + kRelease);
        const auto count = static_cast<size_t>(frames);
        // One envelope for the whole chord, with a slow swell that is periodic over the loop.
        envelope.resize(count);
        LoopPhase breath(breathCycles, first);
        for (size_t i = 0; i < count; ++i) {
            const double env = Swell(static_cast<double>(i) / kRate, kAttack, hold, kRelease);
            envelope[i] = static_cast<float>(env) * kGain * (0.85f + 0.15f * breath.Next(lfo));
        }
        // The chord's voices are summed here, then written into the loop once.
        left.assign(count, 0.0f);
        right.assign(count, 0.0f);
        for (size_t v = 0; v < kChords[c].pad.size(); ++v) {
            const double hertz = MidiFrequency(kChords[c].pad[v]);
            LoopPhase a(LoopPhase::CyclesNear(Cents(hertz, -4)), first);
            LoopPhase b(LoopPhase::CyclesNear(Cents(hertz, 4)), first);
            const float spread = -0.6f + 0.4f * static_cast<float>(v);
            const float gl = 0.6f - 0.3f * spread;
            const float gr = 0.6f + 0.3f * spread;
            for (size_t i = 0; i < count; ++i) {
                left[i] += a.Next(table) * envelope[i] * gl;
                right[i] += b.Next(table) * envelope[i] * gr;
            }
        }
        for (size_t i = 0; i < count; ++i) {
            out.Add(first + static_cast<int64_t>(i), left[i], right[i]);
        }
    }
}

// A plucked note: instant attack, exponential decay, a closing fade; the tone darkens as it
// rings, like a string, by crossfading from a bright to a mellow wave.
void RenderMelody(SampleBuffer& out, const Table& bright, const Table& mellow) {
    constexpr double kAttack = 0.004;
    constexpr double kDecay = 0.45;
    constexpr double kDarken = 0.12;
    constexpr double kTail = 0.6;
    constexpr double kClose = 0.15;
    constexpr float kGain = 0.28f;
    const double fall = std::exp(-1.0 / (kRate * kDecay));
    const double darken = std::exp(-1.0 / (kRate * kDarken));
    for (const Note& note : kMelody) {
        const double length = note.steps * kStep + kTail;
        const int64_t first = FrameAt(note.step * kStep);
        const int64_t frames = FrameAt(length);
        const int64_t attackFrames = FrameAt(kAttack);
        const int64_t closeFrom = frames - FrameAt(kClose);
        const int64_t cycles = LoopPhase::CyclesNear(MidiFrequency(note.midi));
        LoopPhase pb(cycles, first);
        LoopPhase pm(cycles, first);
        double level = 1;
        double brightness = 1;
        for (int64_t i = 0; i < frames; ++i) {
            double env = level;
            if (i < attackFrames) {
                env *= static_cast<double>(i) / static_cast<double>(attackFrames);
            }
            if (i >= closeFrom) {
                env *= Swell(static_cast<double>(i - closeFrom) / kRate, 0, 0, kClose);
            }
            const auto b = static_cast<float>(brightness);
            const float s = pb.Next(bright) * b + pm.Next(mellow) * (1.0f - b);
            const float v = s * static_cast<float>(env) * kGain;
            out.AddMono(first + i, v);
            level *= fall;
            brightness *= darken;
        }
    }
}

// A round bass on every half note, from the chord's root.
void RenderBass(SampleBuffer& out, const Table& table) {
    constexpr float kGain = 0.24f;
    constexpr double kNote = 2 * kBeat;
    constexpr double kClose = 0.15;
    const double fall = std::exp(-1.0 / (kRate * 0.7));
    for (size_t c = 0; c < kChords.size(); ++c) {
        const int64_t cycles = LoopPhase::CyclesNear(MidiFrequency(kChords[c].bass));
        for (int half = 0; half < 4; ++half) {
            const double start = static_cast<double>(c) * kChordSeconds + half * kNote;
            const int64_t first = FrameAt(start);
            const int64_t frames = FrameAt(kNote + 0.2);
            const int64_t attackFrames = FrameAt(0.01);
            const int64_t closeFrom = frames - FrameAt(kClose);
            LoopPhase phase(cycles, first);
            double level = 1;
            for (int64_t i = 0; i < frames; ++i) {
                double env = level;
                if (i < attackFrames) {
                    env *= static_cast<double>(i) / static_cast<double>(attackFrames);
                }
                if (i >= closeFrom) {
                    env *= Swell(static_cast<double>(i - closeFrom) / kRate, 0, 0, kClose);
                }
                const float v = phase.Next(table) * static_cast<float>(env) * kGain;
                out.Add(first + i, v, v);
                level *= fall;
            }
        }
    }
}
}  // namespace

engine::AudioClip MakeMusicLoop() {
    const Table pad = MakeTable({1, 0.45, 0.22, 0.12, 0.07, 0.04, 0.025, 0.015});
    const Table bright = MakeTable({1, 0.5, 0.33, 0.22, 0.14, 0.09, 0.05, 0.03, 0.02});
    const Table mellow = MakeTable({1, 0.22, 0.06});
    const Table round = MakeTable({1, 0.3, 0.08});
    const Table sine = MakeTable({1});
    // The pad's swell: one cycle every 8 seconds.
    const int64_t breathCycles = kLoopCycles / 8;

    SampleBuffer mix(kLoopFrames, true);
    RenderPads(mix, pad, sine, breathCycles);
    RenderBass(mix, round);

    // The melody with a dotted-eighth ping-pong echo, wrapped like everything else. The
    // melody is one voice, so its buffer is mono; it is gone before the clip is made.
    {
        SampleBuffer melody(kLoopFrames, true, SampleBuffer::Channels::Mono);
        RenderMelody(melody, bright, mellow);
        const int64_t echo = FrameAt(3 * kStep / 2);
        mix.Mix(melody, 0, 1, 1);
        mix.Mix(melody, echo, 0.32f, 0.05f);
        mix.Mix(melody, 2 * echo, 0.04f, 0.2f);
        mix.Mix(melody, 3 * echo, 0.09f, 0.02f);
    }
    return std::move(mix).ToClip("Music", kMusicPeak);
}

}  // namespace sounds
