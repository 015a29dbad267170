// The program's icon through the off-screen renderer with an alpha channel: a clear ground
// outside the plate, the palette's colours inside, at the smallest and a large size.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/theme_palette.h"
#include "engine/engine.h"
#include "frame_capture.h"
#include "scenes/app_icon_scene.h"

namespace {

using quillory_test::FrameCapture;
using quillory_test::ToPixel;

// Turns a viewport fraction into a pixel index. Scaling by size - 1 keeps 1.0 on the last pixel
// instead of one past it; 0.06 gives 1 at 16 pixels (0.9 rounded) and 8 at 128 (7.62 rounded).
int At(float viewport, int size) {
    return static_cast<int>(std::lround(viewport * static_cast<float>(size - 1)));
}

TEST(AppIcon, DrawsThePaletteOnAClearGroundAtEverySize) {
    for (const int size : {16, 128}) {
        engine::Engine engine;
        engine.screenWidth = engine.screenHeight = size;
        engine::SdlBackendOptions options;
        options.width = options.height = size;
        options.offscreen = true;
        // Keeps the alpha channel in the saved picture. Without it AlphaAt reads 255 everywhere
        // and the corner check below fails.
        options.transparent = true;
        options.bands = false;
        auto backend = engine::SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr);
        scenes::BuildAppIconScene();
        FrameCapture icon;
        ASSERT_TRUE(icon.Take(engine, *backend));
        ASSERT_EQ(icon.width(), size);

        const int cx = At(scenes::kAppIconCorner.x, size), cy = At(scenes::kAppIconCorner.y, size);
        EXPECT_EQ(icon.AlphaAt(cx, cy), 0) << size << " px: the corner shows through";
        const int tx = At(scenes::kAppIconLinkTile.x, size);
        const int ty = At(scenes::kAppIconLinkTile.y, size);
        EXPECT_EQ(icon.AlphaAt(tx, ty), 255) << size;
        EXPECT_TRUE(quillory_test::Near(icon.At(tx, ty), ToPixel(kQuilloryPalette.blue)))
            << size << " px: " << icon.At(tx, ty);
        // Pixel rows count upwards, so this point is in the middle of the plate's bottom edge: row
        // 1 of 16, or row 8 of 128.
        EXPECT_EQ(icon.AlphaAt(size / 2, At(0.06f, size)), 255) << size << ": the plate is solid";
        engine.DestroyAll();
    }
}

}  // namespace
