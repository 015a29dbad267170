// Fuzz target: the build settings file, read and asked for values of every type.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/debug.h"
#include "flow/game_settings.h"

// Feeds arbitrary bytes through GameSettings::FromText, then reads a few fixed keys as string,
// int, float and bool and once more through a section of the same name. Results are dropped, since
// only a crash or a sanitizer report counts. Echo is switched off first, and the captured log is
// emptied on each run so it cannot grow over a long session.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GameSettings settings = GameSettings::FromText(text, "fuzz");
    for (const char* key : {"GameTitle", "AppStore", "AppStoreLink", "Ads", "Promo"}) {
        settings.GetString(key, "");
        settings.GetInt(key, 0);
        settings.GetFloat(key, 0);
        settings.GetBool(key, false);
        const GameSettings section = settings.GetSection(key);
        section.GetString(key, "");
    }
    engine::Debug::ClearCaptured();
    return 0;
}
