#include "engine/backend/web/web_storage.h"

#include <emscripten.h>

namespace engine::web {

void FlushStorage() {
    // clang-format off
    EM_ASM({ if (Module.quilloryFlush) Module.quilloryFlush(); });
    // clang-format on
}

}  // namespace engine::web
