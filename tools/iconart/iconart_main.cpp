// iconart: draws the program's icon at the desktop's usual sizes through the game's own
// off-screen renderer, into OUTDIR/<N>x<N>/apps/<NAME>.png (the hicolor theme's layout).
//   iconart OUTDIR NAME SIZE...
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "scenes/app_icon_scene.h"

namespace {

// Turns each size on the command line into one square PNG. main parses a size, makes its folder
// and calls DrawIcon, which builds a new engine and off-screen backend, builds the icon scene,
// renders it once and saves the picture. Sizes are handled in order and the first failure ends the
// run, so icons drawn before it stay on disk. The exit code is 2 for bad arguments and 1 for a
// failed drawing.
bool DrawIcon(const std::filesystem::path& file, int size) {
    engine::Engine engine;
    engine.screenWidth = size;
    engine.screenHeight = size;
    engine::SdlBackendOptions options;
    options.width = size;
    options.height = size;
    options.offscreen = true;
    options.transparent = true;
    options.bands = false;
    auto backend = engine::SdlBackend::Create(options);
    if (!backend) {
        return false;
    }
    engine.backend = backend.get();
    scenes::BuildAppIconScene();
    backend->Render(engine);
    const bool written = backend->Screenshot(engine, file);
    // The scene is destroyed while the backend is still attached. The pointer is cleared
    // afterwards because backend, declared after engine, is destroyed before it.
    engine.DestroyAll();
    engine.backend = nullptr;
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: iconart OUTDIR NAME SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The end check refuses trailing text: "64px" parses as 64 but stops at the p.
        if (ec != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
            std::cerr << "iconart: a size is a whole number from 16 to 1024, not " << text << '\n';
            return 2;
        }
        const std::string square = text + "x" + text;
        const std::filesystem::path dir = out / square / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error || !DrawIcon(dir / (name + ".png"), size)) {
            std::cerr << "iconart: cannot draw the " << square << " icon in " << dir << '\n';
            return 1;
        }
    }
    return 0;
}
