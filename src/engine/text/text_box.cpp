/*
 * Turns a Text component into shaped, fitted and placed geometry without drawing it. LayOut shapes
 * the string in ems, fits it in pixels, and has Place convert the result back to element units.
 * The anchor is mirrored first when the language runs right to left.
 */
#include "engine/text/text_box.h"

#include <cmath>

#include "engine/text/text_settings.h"

namespace engine::text {

TextAnchor EffectiveAnchor(TextAnchor anchor, bool rtl) {
    if (!rtl) {
        return anchor;
    }
    // Anchors count row by row, three to a row: 2 becomes 0, 4 stays 4.
    const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return static_cast<TextAnchor>(row * 3 + (2 - col));
}

LineAlign AlignOf(TextAnchor anchor) {
    const int col = static_cast<int>(anchor) % 3;
    return col == 0 ? LineAlign::Left : col == 2 ? LineAlign::Right : LineAlign::Center;
}

Rect Place(const Rect& r, TextAnchor anchor, float width, float height, float pxPerUnitX,
           float pxPerUnitY) {
    const float tw = width / pxPerUnitX, th = height / pxPerUnitY;
    const int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - tw) / 2 : r.x + r.width - tw;
    // Row 0 is the top edge, as y grows upwards here.
    const float y0 = row == 0 ? r.y + r.height - th : row == 1 ? r.y + (r.height - th) / 2 : r.y;
    return {x0, y0, tw, th};
}

void LayOut(FontChain& fonts, const Text& text, const Rect& local, float pxPerUnitX,
            float pxPerUnitY, float sizeScale, TextBox& out) {
    const TextSettings& settings = Settings();
    // Before Shape, since a changed index drops the collection faces already opened.
    fonts.SetCollectionFace(settings.CollectionFace());
    Shape(fonts, text.text.get(), text.bold, settings.RightToLeft(), out.shaped);
    const float size = std::round(text.fontSize * sizeScale * pxPerUnitY);
    // Whole pixels, as the drawer's texture is: the box rounded down, the text rounded up.
    Fit(out.shaped, size, std::floor(local.width * pxPerUnitX),
        std::floor(local.height * pxPerUnitY), text.fit.get(), out.fitted);
    // Follows the language's direction, not the paragraph's own in shaped.rtlBase.
    out.drawn =
        Place(local, EffectiveAnchor(text.alignment, settings.RightToLeft()),
              std::ceil(out.fitted.width), std::ceil(out.fitted.height), pxPerUnitX, pxPerUnitY);
}

}  // namespace engine::text
