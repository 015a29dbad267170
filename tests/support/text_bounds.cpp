/*
 * Walks the UI once, lays each visible text out again and brings its drawn box into canvas units.
 * That box is held against the screen, then its panel, then the texts already met in the same
 * panel. Faults are returned as readable lines in the order of the walk, and an empty list means
 * none were found.
 */
#include "support/text_bounds.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/render_settings.h"
#include "engine/text/text_box.h"
#include "engine/ui_layout.h"

namespace {

using engine::Rect;

// An axis-aligned element's rectangle in canvas units.
Rect ToCanvas(const engine::Affine& m, const Rect& r) {
    // Two opposite corners are enough without rotation. Taking min and abs keeps the size positive
    // under a mirrored axis: x 10 with width 20, scaled by -1, gives corners -10 and -30, hence x
    // -30 and width 20.
    const engine::Vec3 a = m.Apply({r.x, r.y, 0}), b = m.Apply({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Inside(const Rect& in, const Rect& out) {
    constexpr float kSlack = 0.5f;  // canvas units: rounding to whole pixels
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack &&
           in.x + in.width <= out.x + out.width + kSlack &&
           in.y + in.height <= out.y + out.height + kSlack;
}

// Boxes must share more than half a unit on both axes. If one ends at 10, a neighbour starting at
// 9.6 passes and one at 9.4 overlaps.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f &&
           a.y < b.y + b.height - 0.5f && b.y < a.y + a.height - 0.5f;
}

std::string Describe(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.width, r.height);
    return buf;
}

}  // namespace

std::vector<std::string> TextsOutOfBounds(engine::Engine& engine) {
    engine::text::FontChain fonts;
    engine::text::TextBox box;
    std::vector<std::string> faults;
    std::map<const engine::GameObject*, std::vector<std::pair<std::string, Rect>>> byPanel;
    engine::WalkUI(engine, [&](engine::Canvas& canvas, const engine::GameObject& obj,
                               const engine::UILayout& layout) {
        const auto* text = obj.GetComponent<engine::Text>();
        if (!text || !text->enabled() || text->text->empty() || text->color->a <= 0) {
            return;
        }
        // Faded out, or slid off the screen: put away, not shown.
        const Rect element = ToCanvas(layout.toCanvas, layout.local);
        if (layout.alpha < 0.05f || !Overlap(element, canvas.ScreenRect())) {
            return;
        }
        const float scale = canvas.scaleFactor();
        engine::text::LayOut(fonts, *text, layout.local, scale, scale, engine.Render().textScale,
                             box);
        const Rect drawn = ToCanvas(layout.toCanvas, box.drawn);
        if (!Inside(drawn, canvas.ScreenRect())) {
            faults.push_back(obj.name() + " leaves the screen: " + Describe(drawn));
        }
        // The search starts at the parent, so an image on the text's own object doesn't count.
        // Without a panel, the screen check is the only one made.
        const engine::GameObject* panel = obj.parent();
        while (panel && !panel->GetComponent<engine::Image>()) {
            panel = panel->parent();
        }
        if (!panel) {
            return;
        }
        engine::UILayout panelLayout;
        if (engine::ComputeLayout(*panel, panelLayout)) {
            const Rect panelRect = ToCanvas(panelLayout.toCanvas, panelLayout.local);
            if (!Inside(drawn, panelRect)) {
                faults.push_back(obj.name() + " leaves its panel " + panel->name() + ": " +
                                 Describe(drawn) + " outside " + Describe(panelRect));
            }
        }
        // Neighbours may share the room a line keeps above its capitals for accents; what
        // counts as overlap starts at the first line's cap height (about 0.75 em).
        Rect ink = drawn;
        // Dividing by scale turns the fitted size back into canvas units: ascent 1.0, size 40 and
        // scale 2 take off 0.25 * 40 / 2 = 5. The max stops a low ascent from enlarging the box.
        ink.height -= std::max(0.0f, box.shaped.ascent - 0.75f) * box.fitted.size / scale;
        for (const auto& [name, other] : byPanel[panel]) {
            if (Overlap(ink, other)) {
                faults.push_back(obj.name() + " " + Describe(ink) + " overlaps " + name + " " +
                                 Describe(other));
            }
        }
        // Added after the loop, so a text isn't compared with itself and each pair is tested once.
        byPanel[panel].emplace_back(obj.name(), ink);
    });
    return faults;
}
