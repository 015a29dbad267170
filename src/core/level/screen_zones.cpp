// The reserved zones; see screen_zones.h.
#include "core/level/screen_zones.h"

namespace screen_zones {

float CanvasHeightAt(float aspect) {
    const float referenceAspect = kCanvasWidth / kCanvasHeight;
    // The negated test also sends NaN this way, so no zero, negative or NaN aspect reaches the
    // division.
    if (!(aspect > 0) || aspect >= referenceAspect) {
        return kCanvasHeight;
    }
    return kCanvasWidth / aspect;
}

Span ViewportSpan(const Zone& zone, float aspect) {
    const float height = CanvasHeightAt(aspect);
    const float lo = zone.from / height;
    const float hi = zone.to / height;
    if (zone.edge == Edge::Bottom) {
        return {lo, hi};
    }
    // Top zones are measured downward, so the ends swap: kLevelRow at height 1920 gives about 0.89
    // to 1.
    return {1.0f - hi, 1.0f - lo};
}

}  // namespace screen_zones
