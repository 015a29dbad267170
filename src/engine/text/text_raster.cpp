// FreeType draws each glyph at the fitted size; outlines hinted vertically only, so glyphs
// keep the advances the layout measured.
#include "engine/text/text_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/text/bidi_runs.h"

namespace engine::text {
namespace {

// Lays one straight-alpha pixel over what the bitmap holds. Pixels outside the bitmap are dropped
// here, so both drawing functions can pass glyph edges that stick out.
void Blend(TextBitmap& out, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= out.width || y >= out.height || a == 0) {
        return;
    }
    uint8_t* p = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                            static_cast<size_t>(x)) *
                           4];
    const float sa = a / 255.0f, da = p[3] / 255.0f;
    // a is not 0 here, so oa is above 0 and mix can divide by it. Alpha 128 over alpha 128 gives
    // 0.502 + 0.502 * 0.498 = 0.752, stored as 192.
    const float oa = sa + da * (1 - sa);
    const auto mix = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(r, p[0]);
    p[1] = mix(g, p[1]);
    p[2] = mix(b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void DrawOutline(FT_Face ft, const Face& face, uint32_t id, float size, int penX, int baseY,
                 TextBitmap& out) {
    // The face keeps the last size set on it, so the size is set before each load. At 72 dpi a
    // point is a pixel, and the unit is 1/64: 20.5 pixels is 1312.
    FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
    if (FT_Load_Glyph(ft, id, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return;
    }
    // Must come before rendering, which turns the outline into a bitmap. The strength is 1/32 em
    // in 1/64 pixel units: at size 32 it is 64, one pixel.
    if (face.emboldened && ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Embolden(&ft->glyph->outline, static_cast<FT_Pos>(size * 64 / 32));
    }
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return;
    }
    const FT_Bitmap& bm = ft->glyph->bitmap;
    const int left = penX + ft->glyph->bitmap_left, top = baseY - ft->glyph->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
        // pitch is the byte step between rows and may differ from the width. The signed cast keeps
        // a negative pitch from wrapping against the unsigned row.
        const uint8_t* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; ++col) {
            Blend(out, left + static_cast<int>(col), top + static_cast<int>(row), 255, 255, 255,
                  src[col]);
        }
    }
}

// Colour emoji come at one bitmap size: drawn scaled by averaging the source pixels each
// target pixel covers.
void DrawColor(FT_Face ft, uint32_t id, float size, int penX, int baseY, TextBitmap& out) {
    FT_Select_Size(ft, 0);
    if (FT_Load_Glyph(ft, id, FT_LOAD_COLOR) != 0 ||
        ft->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return;
    }
    const FT_Bitmap& bm = ft->glyph->bitmap;
    const float strike = static_cast<float>(ft->available_sizes[0].y_ppem) / 64.0f;
    // y_ppem is in 1/64 pixels. A 128-pixel strike drawn at size 32 gives k = 0.25, which scales
    // the bearings and the bitmap alike.
    const float k = size / std::max(strike, 1.0f);
    const int left = penX + static_cast<int>(std::lround(ft->glyph->bitmap_left * k));
    const int top = baseY - static_cast<int>(std::lround(ft->glyph->bitmap_top * k));
    const int w = std::max(1, static_cast<int>(std::lround(bm.width * k)));
    const int h = std::max(1, static_cast<int>(std::lround(bm.rows * k)));
    for (int ty = 0; ty < h; ++ty) {
        for (int tx = 0; tx < w; ++tx) {
            // The source columns under this target pixel: at k = 0.25, tx = 1 covers 4 to 7. When
            // enlarging, the span could come out empty, so x1 is at least x0 + 1.
            const int x0 = static_cast<int>(tx / k),
                      x1 = std::max(x0 + 1, static_cast<int>((tx + 1) / k));
            const int y0 = static_cast<int>(ty / k),
                      y1 = std::max(y0 + 1, static_cast<int>((ty + 1) / k));
            float sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int sy = y0; sy < std::min<int>(y1, static_cast<int>(bm.rows)); ++sy) {
                for (int sx = x0; sx < std::min<int>(x1, static_cast<int>(bm.width)); ++sx) {
                    const uint8_t* p =
                        bm.buffer + static_cast<std::ptrdiff_t>(sy) * bm.pitch + sx * 4;
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += p[c];
                    }
                    ++count;
                }
            }
            // An empty bitmap still gets w = h = 1 and finds no source pixel. The test also keeps
            // un from dividing by a zero alpha sum.
            if (count == 0 || sum[3] <= 0) {
                continue;
            }
            // Premultiplied BGRA to straight RGB.
            const float a = sum[3] / static_cast<float>(count);
            // Both sums cover the same pixels, so the count cancels out: a colour sum of 400 over
            // an alpha sum of 800 gives 127.
            const auto un = [&](float v) {
                return static_cast<uint8_t>(std::clamp(v / sum[3] * 255.0f, 0.0f, 255.0f));
            };
            Blend(out, left + tx, top + ty, un(sum[2]), un(sum[1]), un(sum[0]),
                  static_cast<uint8_t>(std::lround(a)));
        }
    }
}

}  // namespace

void PlaceLine(const ShapedText& text, const FittedLine& line, float size,
               std::vector<PlacedGlyph>& out) {
    out.clear();
    // The items this line holds, each clipped to it, shown in bidi order; the ellipsis goes
    // at the line's logical end at the paragraph's level.
    struct Piece {
        int item;  // -1: the ellipsis
        uint8_t level;
    };
    std::vector<Piece> pieces;
    std::vector<uint8_t> levels;
    for (int i = 0; i < static_cast<int>(text.items.size()); ++i) {
        const ShapedItem& item = text.items[static_cast<size_t>(i)];
        // Both ranges are half open, so an item that ends where the line starts is not taken.
        if (item.end > line.start && item.start < line.end) {
            pieces.push_back({i, item.level});
        }
    }
    if (line.ellipsis) {
        pieces.push_back({-1, static_cast<uint8_t>(text.rtlBase ? 1 : 0)});
    }
    for (const Piece& p : pieces) {
        levels.push_back(p.level);
    }
    std::vector<int> order;
    // levels runs parallel to pieces, so the indexes in order can be used on pieces.
    VisualOrder(levels, order);
    float pen = 0;
    for (int index : order) {
        const Piece& piece = pieces[static_cast<size_t>(index)];
        if (piece.item < 0) {
            out.push_back({text.ellipsis.face, text.ellipsis.id, line.end, pen, 0});
            pen += text.ellipsis.advance * size;
            continue;
        }
        const ShapedItem& item = text.items[static_cast<size_t>(piece.item)];
        for (int g = item.firstGlyph; g < item.firstGlyph + item.glyphCount; ++g) {
            const ShapedGlyph& glyph = text.glyphs[static_cast<size_t>(g)];
            // An item may run over several lines. Glyphs of other lines are skipped without moving
            // the pen.
            if (glyph.cluster < line.start || glyph.cluster >= line.end) {
                continue;
            }
            out.push_back(
                {glyph.face, glyph.id, glyph.cluster, pen + glyph.dx * size, glyph.dy * size});
            // Metrics are in ems: an advance of 0.5 at size 20 moves the pen 10 pixels. dx and dy
            // shift only their own glyph.
            pen += glyph.advance * size;
        }
    }
}

void Rasterise(FontChain& fonts, const ShapedText& text, const FittedText& fitted, LineAlign align,
               TextBitmap& out) {
    const float size = fitted.size;
    // Rounded up so the last partial pixel has room, and at least 1 so that empty text still gives
    // a bitmap.
    out.width = std::max(1, static_cast<int>(std::ceil(fitted.width)));
    out.height = std::max(1, static_cast<int>(std::ceil(fitted.height)));
    out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
    std::vector<PlacedGlyph> placed;
    const float lineHeight = text.LineHeight() * size;
    for (size_t i = 0; i < fitted.lines.size(); ++i) {
        const FittedLine& line = fitted.lines[i];
        PlaceLine(text, line, size, placed);
        // Measured from the rounded-up bitmap width: a 60.5-pixel line in a 101-pixel bitmap has
        // 40.5 to share out.
        const float slack = static_cast<float>(out.width) - line.width;
        const float x0 = align == LineAlign::Left    ? 0
                         : align == LineAlign::Right ? slack
                                                     : slack / 2;
        // Half the line gap goes above the ascent: ascent 0.9 and gap 0.2 at size 20 put the first
        // baseline at 20.
        const float base =
            static_cast<float>(i) * lineHeight + (text.ascent + text.lineGap / 2) * size;
        for (const PlacedGlyph& g : placed) {
            // A glyph without a loaded face leaves a blank of its own width, as the positions are
            // already fixed.
            if (!fonts.Has(g.face)) {
                continue;
            }
            const Face& face = fonts.Get(g.face);
            const int penX = static_cast<int>(std::lround(x0 + g.x));
            const int baseY = static_cast<int>(std::lround(base - g.y));
            if (face.color) {
                DrawColor(face.ft, g.id, size, penX, baseY, out);
            } else {
                DrawOutline(face.ft, face, g.id, size, penX, baseY, out);
            }
        }
    }
}

}  // namespace engine::text
