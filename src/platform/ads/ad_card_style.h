// The colours the SDK draws its ads in. The game hands them over (its theme), the way an app
// tells a real SDK its look; until then the ads are drawn light.
#pragma once

#include <functional>

#include "engine/math.h"

namespace ads {

struct AdCardStyle {
    engine::Rgba background = engine::Rgba::Hex(0xF7F5F0);
    engine::Rgba foreground = engine::Rgba::Hex(0x14161D);
    engine::Rgba accent = engine::Rgba::Hex(0x1B7DAD);
};

using AdCardStyleProvider = std::function<AdCardStyle()>;

}  // namespace ads
