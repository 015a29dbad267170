// FitPolicy: how a text keeps inside its box (see text_fit.h for the order of the stages).
#pragma once

namespace engine::text {

struct FitPolicy {
    float floorScale = 0.7f;  // the smallest size, as a fraction of the text's own
    int maxLines = 0;         // 0: as many as the box's height holds
    bool wrap = true;         // false: one line (and its newlines), shrunk, then cut
    bool operator==(const FitPolicy&) const = default;
};

}  // namespace engine::text
