// Tone: one synthesised note for the short effects — a sine (optionally gliding in pitch)
// with a few partials, a linear attack, an exponential decay and a closing fade, so it starts
// and ends at silence. Rendered by AddTo into a SampleBuffer.
#pragma once

#include <array>

#include "assets/sounds/sample_buffer.h"

namespace sounds {

struct Partial {
    double ratio = 0;  // 0: unused
    float gain = 0;
    double decayScale = 1;  // multiplies the note's decay time for this partial
};

struct Tone {
    double start = 0;     // seconds
    double length = 0.2;  // seconds, closing fade included
    double frequency = 440;
    double glideTo = 0;     // end frequency of an exponential glide over the length; 0: none
    double attack = 0.004;  // seconds
    double decay = 0.1;     // seconds to fall to 1/e
    float gain = 0.5f;
    float pan = 0;
    std::array<Partial, 4> partials{{{1, 1, 1}, {}, {}, {}}};

    void AddTo(SampleBuffer& buffer) const;
};

double MidiFrequency(double note);

}  // namespace sounds
