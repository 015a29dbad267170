// The program's icon through the off-screen renderer with an alpha channel: a clear ground
// outside the plate, the palette's colours inside, at the smallest and a large size; the
// full-bleed icon solid ink to its corners with all its art inside the mask's safe circle.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/theme_palette.h"
#include "engine/engine.h"
#include "frame_capture.h"
#include "scenes/app_icon_scene.h"

namespace {

using quillory_test::FrameCapture;
using quillory_test::ToPixel;

// Maps a viewport fraction to a pixel index, scaling by size - 1 so that 0 is the first pixel and
// 1 the last, never one past the edge. For 0.06 this gives pixel 1 at size 16 (0.9 rounded) and
// pixel 8 at size 128 (7.62 rounded).
int At(float viewport, int size) {
    return static_cast<int>(std::lround(viewport * static_cast<float>(size - 1)));
}

// Holds one drawing at one size. The backend lives only inside Draw, while the captured pixels
// stay in icon for the checks, so each size gets a fresh IconDraw.
struct IconDraw {
    engine::Engine engine;
    FrameCapture icon;

    bool Draw(int size, scenes::AppIconShape shape) {
        engine.screenWidth = engine.screenHeight = size;
        engine::SdlBackendOptions options;
        options.width = options.height = size;
        options.offscreen = true;
        options.transparent = shape == scenes::AppIconShape::Rounded;  // as iconart draws them
        options.bands = false;
        auto backend = engine::SdlBackend::Create(options);
        if (!backend) {
            return false;
        }
        scenes::BuildAppIconScene(shape);
        const bool taken = icon.Take(engine, *backend);
        // The scene's objects go while the backend still exists, since the backend is a local that
        // ends with this function.
        engine.DestroyAll();
        // A capture of another width counts as a failure, because the probe points are computed
        // from the requested size.
        return taken && icon.width() == size;
    }
};

TEST(AppIcon, DrawsThePaletteOnAClearGroundAtEverySize) {
    for (const int size : {16, 128}) {
        IconDraw draw;
        ASSERT_TRUE(draw.Draw(size, scenes::AppIconShape::Rounded)) << size;
        const FrameCapture& icon = draw.icon;

        const int cx = At(scenes::kAppIconCorner.x, size), cy = At(scenes::kAppIconCorner.y, size);
        EXPECT_EQ(icon.AlphaAt(cx, cy), 0) << size << " px: the corner shows through";
        const int tx = At(scenes::kAppIconLinkTile.x, size);
        const int ty = At(scenes::kAppIconLinkTile.y, size);
        EXPECT_EQ(icon.AlphaAt(tx, ty), 255) << size;
        EXPECT_TRUE(quillory_test::Near(icon.At(tx, ty), ToPixel(kQuilloryPalette.blue)))
            << size << " px: " << icon.At(tx, ty);
        // The probe sits on the middle column just below the top edge: (8, 1) at size 16 and (64,
        // 8) at size 128.
        EXPECT_EQ(icon.AlphaAt(size / 2, At(0.06f, size)), 255) << size << ": the plate is solid";
    }
}

TEST(AppIcon, TheFullBleedIconIsInkToItsEdgesWithItsArtInsideTheSafeCircle) {
    for (const int size : {192, 512}) {
        IconDraw draw;
        ASSERT_TRUE(draw.Draw(size, scenes::AppIconShape::FullBleed)) << size;
        const FrameCapture& icon = draw.icon;
        const quillory_test::Pixel ink = ToPixel(kQuilloryPalette.darkBase);
        // Pixel indices run from 0 to size - 1, so the middle lies between two pixels: 95.5 at
        // size 192.
        const float centre = static_cast<float>(size - 1) / 2;
        int outside = 0, opaque = 0, art = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Counted before the ink test, whose continue would otherwise leave the ground
                // pixels out of the total.
                opaque += icon.AlphaAt(x, y) == 255 ? 1 : 0;
                // Pixels within 8 of the ink count as ground, everything else as art.
                if (quillory_test::Near(icon.At(x, y), ink, 8)) {
                    continue;
                }
                ++art;
                const float r =
                    std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
                // The safe radius is a fraction of the icon's side, so it is scaled to pixels
                // before the comparison. A pixel exactly on the circle is still inside.
                outside += r > scenes::kAppIconSafeRadius * static_cast<float>(size) ? 1 : 0;
            }
        }
        EXPECT_EQ(opaque, size * size) << size << " px: a mask must find no hole";
        EXPECT_EQ(outside, 0) << size << " px: art a round mask would cut off";
        // An icon of bare ink would pass both checks above, so more than a tenth of the pixels
        // must be art: over 3686 at size 192.
        EXPECT_GT(art, size * size / 10) << size << " px: the tiles are drawn";
        const int tx = At(scenes::kAppIconLinkTile.x, size);
        const int ty = At(scenes::kAppIconLinkTile.y, size);
        EXPECT_TRUE(quillory_test::Near(icon.At(tx, ty), ToPixel(kQuilloryPalette.blue)))
            << size << " px: " << icon.At(tx, ty);
    }
}

}  // namespace
