// EffectScore: one effect being made a part at a time (a tone, a noise burst) into its scratch
// buffer, in order, then turned into its clip; so a long effect can be spread over frames.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/sounds/sample_buffer.h"

namespace sounds {

class EffectScore {
public:
    using Part = std::function<void(SampleBuffer&)>;

    EffectScore(std::string name, double seconds, float peak);

    EffectScore& Add(Part part) {
        parts.push_back(std::move(part));
        return *this;
    }
    // Adds the next part; true once every part is in.
    bool Step();
    // The parts still to come, then the clip.
    engine::AudioClip Finish() &&;

private:
    std::string name;
    float peak;
    SampleBuffer buffer;
    std::vector<Part> parts;
    size_t next = 0;
};

}  // namespace sounds
