// The desktop's fonts come from its packages; nothing is fetched.
#include "engine/text/font_source.h"

namespace engine::text {

std::unique_ptr<FontSource> PlatformFontSource() {
    return nullptr;
}

}  // namespace engine::text
