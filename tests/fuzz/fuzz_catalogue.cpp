// Fuzz target: the cross-promotion catalogue as downloaded, through the game's JSON helper.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/debug.h"
#include "services/promo/app_banner_data.h"
#include "util/json_helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JSONHelper::FromJson<AppBannerData>(text);
    engine::Debug::ClearCaptured();
    return 0;
}
