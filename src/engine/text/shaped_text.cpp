// One HarfBuzz buffer per call; the whole string is passed as context to each item so that
// joining at an item's edge sees its neighbours.
#include "engine/text/shaped_text.h"

#include <hb.h>

#include <memory>

#include "engine/debug.h"
#include "engine/text/bidi_runs.h"
#include "engine/text/unicode_class.h"

namespace engine::text {
namespace {

struct BufferFree {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};
using Buffer = std::unique_ptr<hb_buffer_t, BufferFree>;

constexpr float kBoldWidening = 1.0f / 32;  // ems an emboldened glyph grows by

// Classes that may borrow the preceding character's face; a character of any other class goes to
// FaceFor unless it attaches to the one before.
bool Neutral(char32_t c) {
    const BidiClass k = ClassOf(c);
    return k == BidiClass::WS || k == BidiClass::ON || k == BidiClass::CS;
}

// Appends the glyphs of chars [start, end) to `out` in visual order. The whole string goes into
// the buffer with an offset, so clusters come back as indices into all of `chars`, which Shape
// relies on when it sums advances.
void ShapeRun(FontChain& fonts, hb_buffer_t* buf, const std::vector<char32_t>& chars, int start,
              int end, int face, bool rtl, std::vector<ShapedGlyph>& out) {
    const Face& f = fonts.Get(face);
    // The buffer is shared by every run, so the previous run's glyphs, direction and script must
    // go first.
    hb_buffer_clear_contents(buf);
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(chars.data()),
                        static_cast<int>(chars.size()), static_cast<unsigned>(start), end - start);
    hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is still unset, the script and language; the direction stays the one
    // given by the bidi level.
    hb_buffer_guess_segment_properties(buf);
    hb_shape(f.hb, buf, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    const float em = static_cast<float>(f.unitsPerEm);
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.face = face;
        g.id = info[i].codepoint;
        g.cluster = static_cast<int>(info[i].cluster);
        // Font units to ems: 512 units in a face of 2048 per em give 0.25.
        g.advance = static_cast<float>(pos[i].x_advance) / em;
        // Glyphs without an advance, such as combining marks, stay at zero and do not push the
        // text apart.
        if (f.emboldened && g.advance > 0) {
            g.advance += kBoldWidening;
        }
        g.dx = static_cast<float>(pos[i].x_offset) / em;
        g.dy = static_cast<float>(pos[i].y_offset) / em;
        out.push_back(g);
    }
}

}  // namespace

// Works in a fixed order: decode, paragraph direction, levels, a face per character, then runs of
// equal face and level, whose glyph advances are summed back onto characters for line fitting.
void Shape(FontChain& fonts, std::string_view utf8, bool bold, bool rtlBase, ShapedText& out) {
    out = ShapedText{};
    // Cleared because the struct's defaults would act as a minimum in the max() calls below.
    out.ascent = out.descent = 0;
    DecodeUtf8(utf8, out.chars, &out.badBytes);
    out.rtlBase = ParagraphRightToLeft(out.chars, rtlBase);
    const int n = static_cast<int>(out.chars.size());
    ResolveLevels(out.chars, out.rtlBase, out.levels);
    out.advance.assign(static_cast<size_t>(n), 0.0f);
    out.clusterStart.assign(static_cast<size_t>(n), 0);

    // Faces: marks stay with their base, neutrals with the run they sit in when its face has
    // them, so a sentence is not cut at every space.
    std::vector<int> faces(static_cast<size_t>(n), -1);
    for (int i = 0; i < n; ++i) {
        const char32_t c = out.chars[static_cast<size_t>(i)];
        // A newline keeps face -1, so it ends the run and the next line's first character picks
        // its own face.
        if (c == '\n') {
            continue;
        }
        const int before = i > 0 ? faces[static_cast<size_t>(i - 1)] : -1;
        // Taken even if that face lacks the mark: a mark can only be positioned on its base when
        // both are shaped in one run.
        if (before >= 0 && Attaches(c)) {
            faces[static_cast<size_t>(i)] = before;
            continue;
        }
        // Not an emoji face's: its spaces are as wide as its pictures.
        if (before >= 0 && Neutral(c) && !fonts.Get(before).color && fonts.Covers(before, c)) {
            faces[static_cast<size_t>(i)] = before;
            continue;
        }
        faces[static_cast<size_t>(i)] = fonts.FaceFor(c, bold);
    }

    Buffer buf(hb_buffer_create());
    // Items come out in logical order, while the glyphs inside each are in visual order.
    // Characters without a face get no item.
    for (int i = 0; i < n;) {
        if (faces[static_cast<size_t>(i)] < 0) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n && faces[static_cast<size_t>(end)] == faces[static_cast<size_t>(i)] &&
               out.levels[static_cast<size_t>(end)] == out.levels[static_cast<size_t>(i)]) {
            ++end;
        }
        ShapedItem item;
        item.start = i;
        item.end = end;
        item.face = faces[static_cast<size_t>(i)];
        item.level = out.levels[static_cast<size_t>(i)];
        item.firstGlyph = static_cast<int>(out.glyphs.size());
        ShapeRun(fonts, buf.get(), out.chars, i, end, item.face, item.level % 2 == 1, out.glyphs);
        item.glyphCount = static_cast<int>(out.glyphs.size()) - item.firstGlyph;
        out.items.push_back(item);
        const Face& f = fonts.Get(item.face);
        out.ascent = std::max(out.ascent, f.ascent);
        out.descent = std::max(out.descent, f.descent);
        out.lineGap = std::max(out.lineGap, f.lineGap);
        i = end;
    }
    // A cluster's whole width lands on its first character. If characters 4 to 6 form one
    // ligature, advance[4] holds it all, 5 and 6 stay at 0 with clusterStart 0, and no line can
    // break inside it.
    for (const ShapedGlyph& g : out.glyphs) {
        out.advance[static_cast<size_t>(g.cluster)] += g.advance;
        out.clusterStart[static_cast<size_t>(g.cluster)] = 1;
    }
    // These have no glyphs to mark them above, yet a line may break before them; their advance
    // stays 0.
    for (int i = 0; i < n; ++i) {
        if (out.chars[static_cast<size_t>(i)] == '\n' || faces[static_cast<size_t>(i)] < 0) {
            out.clusterStart[static_cast<size_t>(i)] = 1;
        }
    }
    if (out.badBytes > 0) {
        Debug::LogWarning("Text:: " + std::to_string(out.badBytes) +
                          " malformed UTF-8 bytes drawn as U+FFFD");
    }

    // The ellipsis in the face of the text's last character, else the chain's own.
    const int lastFace = n > 0 && !out.items.empty() ? out.items.back().face : -1;
    const int ellipsisFace =
        lastFace >= 0 && fonts.Covers(lastFace, 0x2026) ? lastFace : fonts.FaceFor(0x2026, bold);
    if (ellipsisFace >= 0) {
        const std::vector<char32_t> dots{0x2026};
        std::vector<ShapedGlyph> g;
        // Shaped alone, so its cluster 0 refers to `dots`, not to the text.
        ShapeRun(fonts, buf.get(), dots, 0, 1, ellipsisFace, false, g);
        if (!g.empty()) {
            out.ellipsis = g.front();
        }
        // Counted even if no line is cut, so the line height does not depend on cutting.
        out.ascent = std::max(out.ascent, fonts.Get(ellipsisFace).ascent);
        out.descent = std::max(out.descent, fonts.Get(ellipsisFace).descent);
    }
    // No face was used: one em per line keeps LineHeight above zero, which Fit divides by.
    if (out.ascent <= 0) {
        out.ascent = 0.8f;
        out.descent = 0.2f;
    }
}

}  // namespace engine::text
