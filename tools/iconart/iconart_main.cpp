// iconart: draws the program's icon at the desktop's usual sizes through the game's own
// off-screen renderer, into OUTDIR/<N>x<N>/apps/<NAME>.png (the hicolor theme's layout).
//   iconart OUTDIR NAME SIZE...
// With --web it draws the web app's icons instead (icon-<N>.png rounded on a clear ground,
// icon-maskable-<N>.png full bleed, at 192 and 512) and writes theme.json with the colours
// the manifest and the page take from the same palette.
//   iconart --web OUTDIR
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "assets/theme_palette.h"

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "scenes/app_icon_scene.h"

namespace {

bool DrawIcon(const std::filesystem::path& file, int size,
              scenes::AppIconShape shape = scenes::AppIconShape::Rounded) {
    engine::Engine engine;
    engine.screenWidth = size;
    engine.screenHeight = size;
    engine::SdlBackendOptions options;
    options.width = size;
    options.height = size;
    options.offscreen = true;
    // The full-bleed icon has no clear parts: drawn opaque, its tile edges blend into the ink.
    options.transparent = shape == scenes::AppIconShape::Rounded;
    options.bands = false;
    auto backend = engine::SdlBackend::Create(options);
    if (!backend) {
        return false;
    }
    engine.backend = backend.get();
    scenes::BuildAppIconScene(shape);
    backend->Render(engine);
    const bool written = backend->Screenshot(engine, file);
    engine.DestroyAll();
    engine.backend = nullptr;
    return written;
}

std::string CssColour(engine::Rgba c) {
    const auto byte = [](float v) { return static_cast<unsigned>(v * 255.0f + 0.5f); };
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text.data();
}

int DrawWebIcons(const std::filesystem::path& out) {
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const int size : {192, 512}) {
        const std::string n = std::to_string(size);
        if (error || !DrawIcon(out / ("icon-" + n + ".png"), size) ||
            !DrawIcon(out / ("icon-maskable-" + n + ".png"), size,
                      scenes::AppIconShape::FullBleed)) {
            std::cerr << "iconart: cannot draw the " << n << " px web icons in " << out << '\n';
            return 1;
        }
    }
    // The installed app opens on the icon's ink, which is also the dark theme's ground.
    const std::string ink = CssColour(kQuilloryPalette.darkBase);
    std::ofstream theme(out / "theme.json");
    theme << "{\"theme_color\": \"" << ink << "\", \"background_color\": \"" << ink << "\"}\n";
    if (!theme.flush()) {
        std::cerr << "iconart: cannot write " << (out / "theme.json") << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--web") {
        return DrawWebIcons(argv[2]);
    }
    if (argc < 4) {
        std::cerr << "usage: iconart OUTDIR NAME SIZE... | iconart --web OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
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
