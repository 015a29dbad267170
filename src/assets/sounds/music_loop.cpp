// The music loop: a small score rendered with wavetable voices whose phases come from exact
// integer arithmetic on the loop's frame index, so any voice can start at any frame and the
// loop can be rendered one block at a time: each block sums every note that sounds in it
// (tails past the end wrap to the start), and only the 16-bit clip and a short history of the
// melody for its echo are kept.
#include "assets/sounds/music_loop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "assets/sounds/sample_buffer.h"
#include "assets/sounds/sine_table.h"
#include "assets/sounds/tone.h"
#include "engine/debug.h"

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

// Pads: a slow swell per chord, two detuned waves a note.
constexpr double kPadAttack = 1.2;
constexpr double kPadRelease = 1.6;
constexpr double kPadHold = kChordSeconds + 0.4 - kPadAttack;
constexpr float kPadGain = 0.07f;
// Melody: a plucked note with instant attack, exponential decay and a closing fade; the tone
// darkens as it rings, like a string, by crossfading from a bright to a mellow wave.
constexpr double kPluckAttack = 0.004;
constexpr double kPluckDecay = 0.45;
constexpr double kPluckDarken = 0.12;
constexpr double kPluckTail = 0.6;
constexpr double kClose = 0.15;
constexpr float kPluckGain = 0.28f;
// Bass: a round note on every half note, from the chord's root.
constexpr double kBassNote = 2 * kBeat;
constexpr double kBassDecay = 0.7;
constexpr float kBassGain = 0.24f;

// The melody's dotted-eighth ping-pong echo: taps of the melody's own history.
struct EchoTap {
    int taps;  // dotted eighths of delay
    float left;
    float right;
};
constexpr std::array<EchoTap, 4> kEcho{
    {{0, 1, 1}, {1, 0.32f, 0.05f}, {2, 0.04f, 0.2f}, {3, 0.09f, 0.02f}}};
constexpr auto kEchoFrames = static_cast<int64_t>(3 * kStep / 2 * kRate);

constexpr int64_t kBlock = MusicLoopMaker::kBlockFrames;
static_assert(kLoopFrames % kBlock == 0);
// The melody history: whole blocks, and a divisor of the loop so a frame and the same frame a
// loop later share a slot.
constexpr int64_t kHistoryFrames = 15 * kBlock;
static_assert(kLoopFrames % kHistoryFrames == 0);
// The rescale pass goes this many blocks a step: far cheaper per frame than rendering.
constexpr int64_t kRescaleBlocks = 16;

// Full scale of the provisional 16-bit samples, above the loudest sum of the score (about
// 0.76); a louder score is rendered again with room for it.
constexpr float kFirstHeadroom = 1.0f;

// Where a note of `frames` frames from loop frame `first` meets the window [at, at + count) of
// the loop, seen one loop earlier, in place and one loop later: calls visit(i0, i1, offset)
// with the note's own frames i0 … i1 and the window's frame that i0 lands on.
template <typename Visit>
void Overlap(int64_t first, int64_t frames, int64_t at, int64_t count, Visit visit) {
    for (int64_t shift = -kLoopFrames; shift <= kLoopFrames; shift += kLoopFrames) {
        const int64_t lo = std::max(first, at + shift);
        const int64_t hi = std::min(first + frames, at + count + shift);
        if (lo < hi) {
            visit(lo - first, hi - first, lo - shift - at);
        }
    }
}

struct Tables {
    Table pad = MakeTable({1, 0.45, 0.22, 0.12, 0.07, 0.04, 0.025, 0.015});
    Table bright = MakeTable({1, 0.5, 0.33, 0.22, 0.14, 0.09, 0.05, 0.03, 0.02});
    Table mellow = MakeTable({1, 0.22, 0.06});
    Table round = MakeTable({1, 0.3, 0.08});
    Table sine = MakeTable({1});
};

// The pad chords' frames i0 … i1 into left/right from `offset`.
void PadSpan(const Tables& t, size_t c, int64_t i0, int64_t i1, float* left, float* right,
             std::array<float, kBlock>& envelope) {
    // The pad's swell: one cycle every 8 seconds.
    constexpr int64_t kBreathCycles = kLoopCycles / 8;
    const int64_t first = FrameAt(static_cast<double>(c) * kChordSeconds - 0.4);
    const auto count = static_cast<size_t>(i1 - i0);
    LoopPhase breath(kBreathCycles, first + i0);
    for (size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i0 + static_cast<int64_t>(i)) / kRate;
        const double env = Swell(at, kPadAttack, kPadHold, kPadRelease);
        envelope[i] = static_cast<float>(env) * kPadGain * (0.85f + 0.15f * breath.Next(t.sine));
    }
    for (size_t v = 0; v < kChords[c].pad.size(); ++v) {
        const double hertz = MidiFrequency(kChords[c].pad[v]);
        LoopPhase a(LoopPhase::CyclesNear(Cents(hertz, -4)), first + i0);
        LoopPhase b(LoopPhase::CyclesNear(Cents(hertz, 4)), first + i0);
        const float spread = -0.6f + 0.4f * static_cast<float>(v);
        const float gl = 0.6f - 0.3f * spread;
        const float gr = 0.6f + 0.3f * spread;
        for (size_t i = 0; i < count; ++i) {
            left[i] += a.Next(t.pad) * envelope[i] * gl;
            right[i] += b.Next(t.pad) * envelope[i] * gr;
        }
    }
}

// A decaying note's envelope from its frame i0 on: the running product starts where a
// note rendered from its start would have it.
struct Decay {
    Decay(double seconds, int64_t i0)
        : fall(std::exp(-1.0 / (kRate * seconds))), level(std::pow(fall, i0)) {}
    double fall;
    double level;
};

double Closing(int64_t i, int64_t attackFrames, int64_t closeFrom) {
    double env = 1;
    if (i < attackFrames) {
        env *= static_cast<double>(i) / static_cast<double>(attackFrames);
    }
    if (i >= closeFrom) {
        env *= Swell(static_cast<double>(i - closeFrom) / kRate, 0, 0, kClose);
    }
    return env;
}

void PluckSpan(const Tables& t, const Note& note, int64_t i0, int64_t i1, float* out) {
    const int64_t first = FrameAt(note.step * kStep);
    const int64_t frames = FrameAt(note.steps * kStep + kPluckTail);
    const int64_t attackFrames = FrameAt(kPluckAttack);
    const int64_t closeFrom = frames - FrameAt(kClose);
    const int64_t cycles = LoopPhase::CyclesNear(MidiFrequency(note.midi));
    LoopPhase pb(cycles, first + i0);
    LoopPhase pm(cycles, first + i0);
    Decay level(kPluckDecay, i0);
    Decay brightness(kPluckDarken, i0);
    for (int64_t i = i0; i < i1; ++i) {
        const double env = level.level * Closing(i, attackFrames, closeFrom);
        const auto b = static_cast<float>(brightness.level);
        const float s = pb.Next(t.bright) * b + pm.Next(t.mellow) * (1.0f - b);
        out[i - i0] += s * static_cast<float>(env) * kPluckGain;
        level.level *= level.fall;
        brightness.level *= brightness.fall;
    }
}

void BassSpan(const Tables& t, int64_t cycles, int64_t first, int64_t i0, int64_t i1, float* left,
              float* right) {
    const int64_t frames = FrameAt(kBassNote + 0.2);
    const int64_t attackFrames = FrameAt(0.01);
    const int64_t closeFrom = frames - FrameAt(kClose);
    LoopPhase phase(cycles, first + i0);
    Decay level(kBassDecay, i0);
    for (int64_t i = i0; i < i1; ++i) {
        const double env = level.level * Closing(i, attackFrames, closeFrom);
        const float v = phase.Next(t.round) * static_cast<float>(env) * kBassGain;
        left[i - i0] += v;
        right[i - i0] += v;
        level.level *= level.fall;
    }
}

// The melody alone, dry and mono, over the window [at, at + count) of the loop.
void RenderMelody(const Tables& t, int64_t at, int64_t count, float* out) {
    std::fill(out, out + count, 0.0f);
    for (const Note& note : kMelody) {
        const int64_t first = FrameAt(note.step * kStep);
        const int64_t frames = FrameAt(note.steps * kStep + kPluckTail);
        Overlap(first, frames, at, count, [&](int64_t i0, int64_t i1, int64_t offset) {
            PluckSpan(t, note, i0, i1, out + offset);
        });
    }
}

// Pads and bass over the window [at, at + count).
void RenderAccompaniment(const Tables& t, int64_t at, int64_t count, float* left, float* right,
                         std::array<float, kBlock>& envelope) {
    for (size_t c = 0; c < kChords.size(); ++c) {
        const int64_t first = FrameAt(static_cast<double>(c) * kChordSeconds - 0.4);
        const int64_t frames = FrameAt(kPadAttack + kPadHold + kPadRelease);
        Overlap(first, frames, at, count, [&](int64_t i0, int64_t i1, int64_t offset) {
            PadSpan(t, c, i0, i1, left + offset, right + offset, envelope);
        });
    }
    for (size_t c = 0; c < kChords.size(); ++c) {
        const int64_t cycles = LoopPhase::CyclesNear(MidiFrequency(kChords[c].bass));
        for (int half = 0; half < 4; ++half) {
            const int64_t first =
                FrameAt(static_cast<double>(c) * kChordSeconds + half * kBassNote);
            Overlap(first, FrameAt(kBassNote + 0.2), at, count,
                    [&](int64_t i0, int64_t i1, int64_t offset) {
                        BassSpan(t, cycles, first, i0, i1, left + offset, right + offset);
                    });
        }
    }
}

int64_t HistorySlot(int64_t frame) {
    return ((frame % kHistoryFrames) + kHistoryFrames) % kHistoryFrames;
}
}  // namespace

struct MusicLoopMaker::State {
    std::optional<Tables> tables;  // built by the first step
    std::vector<float> history = std::vector<float>(static_cast<size_t>(kHistoryFrames));
    std::array<float, kBlock> left{};
    std::array<float, kBlock> right{};
    std::array<float, kBlock> envelope{};
    std::vector<int16_t> samples;
    float headroom = kFirstHeadroom;
    float rawPeak = 0;
    int64_t prerollAt = 0;  // the next frame of the loop's end that the echo of its start needs
    int64_t nextBlock = 0;
    int64_t nextRescale = -1;  // the first block of the rescale pass still to do; -1 before it
    bool done = false;

    void Start() {
        // Blocks come in order and are appended: the room is taken at once but only touched as
        // the blocks fill it, so no step pays for clearing the whole loop.
        samples.clear();
        samples.reserve(static_cast<size_t>(kLoopFrames * engine::kAudioChannels));
        rawPeak = 0;
        prerollAt = kLoopFrames - kEcho.back().taps * kEchoFrames;
        nextBlock = 0;
        nextRescale = -1;
    }

    void Preroll() {
        const int64_t count = std::min(kBlock, kLoopFrames - prerollAt);
        RenderMelody(*tables, prerollAt, count, history.data() + HistorySlot(prerollAt));
        prerollAt += count;
    }

    void RenderBlock() {
        const int64_t at = nextBlock * kBlock;
        left.fill(0.0f);
        right.fill(0.0f);
        RenderAccompaniment(*tables, at, kBlock, left.data(), right.data(), envelope);
        RenderMelody(*tables, at, kBlock, history.data() + HistorySlot(at));
        const float scale = 1.0f / headroom;
        for (int64_t i = 0; i < kBlock; ++i) {
            float l = left[static_cast<size_t>(i)];
            float r = right[static_cast<size_t>(i)];
            for (const EchoTap& tap : kEcho) {
                const float m =
                    history[static_cast<size_t>(HistorySlot(at + i - tap.taps * kEchoFrames))];
                l += m * tap.left;
                r += m * tap.right;
            }
            rawPeak = std::max({rawPeak, std::fabs(l), std::fabs(r)});
            samples.push_back(engine::AudioClipData::FromFloat(l * scale));
            samples.push_back(engine::AudioClipData::FromFloat(r * scale));
        }
        ++nextBlock;
    }

    void RescaleBlocks() {
        const float gain = rawPeak > 0 ? headroom * kMusicPeak / rawPeak : 0.0f;
        const int64_t end = std::min(kLoopFrames / kBlock, nextRescale + kRescaleBlocks);
        const auto from = static_cast<size_t>(nextRescale * kBlock * engine::kAudioChannels);
        const auto to = static_cast<size_t>(end * kBlock * engine::kAudioChannels);
        for (size_t i = from; i < to; ++i) {
            samples[i] =
                engine::AudioClipData::FromFloat(engine::AudioClipData::ToFloat(samples[i]) * gain);
        }
        nextRescale = end;
        done = end == kLoopFrames / kBlock;
    }

    void Step() {
        if (!tables) {
            tables.emplace();
            return;
        }
        if (prerollAt < kLoopFrames) {
            Preroll();
            return;
        }
        if (nextBlock < kLoopFrames / kBlock) {
            RenderBlock();
            return;
        }
        if (nextRescale < 0) {
            if (rawPeak > headroom) {
                // Clipped on the way: start over with room for what was found.
                engine::Debug::LogWarning("Music louder than its headroom; rendering again.");
                headroom = rawPeak * 1.25f;
                Start();
                return;
            }
            nextRescale = 0;
        }
        RescaleBlocks();
    }
};

MusicLoopMaker::MusicLoopMaker() : state(std::make_unique<State>()) {
    state->Start();
}

MusicLoopMaker::~MusicLoopMaker() = default;

bool MusicLoopMaker::Step() {
    if (state && !state->done) {
        state->Step();
    }
    return Done();
}

bool MusicLoopMaker::Done() const {
    return !state || state->done;
}

engine::AudioClip MusicLoopMaker::Take() {
    while (!Step()) {
    }
    if (!state) {
        return nullptr;
    }
    auto data = std::make_shared<engine::AudioClipData>();
    data->name = "Music";
    data->channels = engine::kAudioChannels;
    data->samples = std::move(state->samples);
    state.reset();
    return data;
}

engine::AudioClip MakeMusicLoop() {
    return MusicLoopMaker().Take();
}

}  // namespace sounds
