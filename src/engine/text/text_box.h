// TextBox: a Text component laid out in its element's rectangle, the same way it is drawn:
// its size times the larger-text factor, fitted by its policy, placed by its (direction-aware)
// anchor. Needs no pixels, so a headless run can check where every text lands.
#pragma once

#include "engine/graphic.h"
#include "engine/rect_transform.h"
#include "engine/text/font_chain.h"
#include "engine/text/text_fit.h"
#include "engine/text/text_raster.h"

namespace engine::text {

// Left and right anchors swap in a right-to-left language; centred ones stay.
TextAnchor EffectiveAnchor(TextAnchor anchor, bool rtl);
LineAlign AlignOf(TextAnchor anchor);

// Where fitted text of `width` x `height` pixels lands in `local` (element units).
Rect Place(const Rect& local, TextAnchor anchor, float width, float height, float pxPerUnitX,
           float pxPerUnitY);

struct TextBox {
    ShapedText shaped;
    FittedText fitted;
    Rect drawn;  // element units
};

// Lays `text` out in `local` at `pxPerUnit` pixels per element unit and `sizeScale` times its
// size (the render settings' textScale), in the current direction.
void LayOut(FontChain& fonts, const Text& text, const Rect& local, float pxPerUnitX,
            float pxPerUnitY, float sizeScale, TextBox& out);

}  // namespace engine::text
