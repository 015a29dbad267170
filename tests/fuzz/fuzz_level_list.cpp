// Fuzz target: a chapter's level list, through the pure reader and the game's JSON helper.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/level/level_list.h"
#include "engine/debug.h"
#include "flow/level_list_json.h"
#include "util/json_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto items = ParseLevelList(text, &error)) {
        WriteLevelList(*items, false);
    }
    JSONHelper::FromJson<LevelListData>(text);
    engine::Debug::ClearCaptured();
    return 0;
}
