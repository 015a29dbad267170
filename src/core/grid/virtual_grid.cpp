// VirtualGrid: the looks of a cell per state, its hint marker and its clear animation.
// Colours follow the two base colours of the grid's theme; without a theme a cell keeps
// the colours it has (there is nothing to follow).
#include "core/grid/virtual_grid.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/grid/sorting_order.h"
#include "core/level/grid_geometry.h"
#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/random_source.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace tw = engine::tween;

namespace {

// The two theme colours and the fade time, copied in one go so callers test once for a missing
// theme and then use plain values.
struct ThemeColours {
    engine::Rgba background;
    engine::Rgba foreground;
    float duration = 0;
};

// The two base colours of `theme`; none without one.
std::optional<ThemeColours> BaseColours(const ThemeColors* theme) {
    if (!theme) {
        return std::nullopt;
    }
    return ThemeColours{theme->GetDefaultColor(false), theme->GetDefaultColor(true),
                        theme->UpdateDuration};
}

// Sets at once for a zero duration, animates otherwise.
void ColourTo(engine::SpriteRenderer* renderer, engine::Rgba colour, float duration) {
    // Cell parts are optional, so a missing renderer is skipped here and callers pass Get()
    // results unchecked. A fade already running is not stopped here; a caller that needs that
    // kills it first, as PaintHint does.
    if (!renderer) {
        return;
    }
    if (duration <= 0) {
        renderer->color = colour;
    } else {
        tw::Color(*renderer, colour, duration);
    }
}

constexpr float kSinkDepth = 0.5f;
constexpr float kSinkSeconds = 3.0f;
// Scaled by a random number from 0 to 1, so cells start sinking up to 0.2 seconds apart instead of
// all together.
constexpr float kSinkMaxDelay = 0.2f;
constexpr float kHopHeight = 0.2f;
constexpr float kHopMinFactor = 0.75f;
// Multiplied by a random factor between kHopMinFactor and 1, so a hop lasts between 1.5 and 2
// seconds.
constexpr float kHopSecondsPerFactor = 2.0f;
constexpr float kHopRecolourSeconds = 0.5f;
constexpr float kHintShowSeconds = 0.3f;
constexpr float kHintHideSeconds = 0.2f;

}  // namespace

VirtualGrid::~VirtualGrid() {
    // Runs in the destructor body, while the cell's members still exist, so a listener can still
    // read its coordinate.
    OnReport.Invoke(*this, CellReport::Destroyed);
}

void VirtualGrid::Place(GridCoord coord, engine::Vec2 center,
                        const std::array<engine::Vec2, 4>& corners) {
    X = coord.x;
    Y = coord.y;
    Center = center;
    Points.assign(corners.begin(), corners.end());
    ownTransform = &transform();
    // The position must be set before Initialize, because the sorting orders are computed from the
    // transform's height.
    ownTransform->SetLocalPosition({center.x, center.y, 0});
    originPos = {center.x, center.y, 0};
    Initialize();
}

engine::Vec3 VirtualGrid::LocalPosition() const {
    return ownTransform ? ownTransform->localPosition() : transform().localPosition();
}

void VirtualGrid::Initialize() {
    UpdateSortingOrder();
    HideHint(true);
}

bool VirtualGrid::IsContainsPoint(engine::Vec3 point) const {
    // Points is empty until Place fills it, so a cell that was never placed logs the error and
    // contains nothing. The corners stay where Place put them even while the clear animation moves
    // the cell.
    if (Points.size() != 4) {
        engine::Debug::LogError("VirtualGrid:: A points must have exactly 4 vertices.");
        return false;
    }
    std::array<GridPoint, 4> corners;
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = {Points[i].x, Points[i].y};
    }
    return CornersContainPoint(corners, {point.x, point.y});
}

void VirtualGrid::SnapTile(SlotType type, engine::Rgba bodyColour) {
    // The three state fields are set before any painting, because UpdateTheme reads them to choose
    // between the free, movable and fixed looks.
    isSnapped = true;
    isSnappedPoint = IsStatic(type);
    snappedType = type;
    engine::SpriteRenderer* face = Base.Get();
    if (face && snapSprite) {
        face->sprite = snapSprite;
    }
    SetOutlineShown(false);
    if (isSnappedPoint) {
        UpdateTheme(true);
    } else if (face) {
        // A movable tile's colour is written directly; later theme changes leave it alone, since
        // UpdateTheme returns before the face for such a cell.
        face->color = bodyColour;
    }
}

void VirtualGrid::UnSnapTile() {
    // Cleared before UpdateTheme runs, so that it takes the free-cell branch and repaints both
    // face and outline.
    isSnapped = false;
    isSnappedPoint = false;
    snappedType = SlotType::NONE;
    if (engine::SpriteRenderer* face = Base.Get(); face && baseSprite) {
        face->sprite = baseSprite;
    }
    SetOutlineShown(true);
    UpdateTheme(true);
}

void VirtualGrid::ShowHint(const HintLook& look) {
    hintLook = look;
    hintShown = true;
    if (engine::SpriteRenderer* hint = Hint.Get(); hint && hintMarks && !hintMarks->empty()) {
        // More groups of one colour than marks: the marks come round again.
        const size_t count = hintMarks->size();
        const size_t mark = static_cast<size_t>(std::max(look.mark, 0)) % count;
        // Symbol marks lie in blocks of `count`, one block per symbol. With 3 marks, a look of
        // mark 4 and symbol 2 gives mark 4 % 3 = 1 and entry 2 * 3 + 1 = 7. Negative values are
        // raised to 0 before the cast, which would otherwise wrap to a huge index; symbol -1 is
        // then turned away by the test below, and the plain mark is used.
        const size_t symbolAt = static_cast<size_t>(std::max(look.symbol, 0)) * count + mark;
        if (look.symbol >= 0 && hintSymbolMarks && symbolAt < hintSymbolMarks->size()) {
            hint->sprite = (*hintSymbolMarks)[symbolAt];
        } else {
            hint->sprite = (*hintMarks)[mark];
        }
    }
    PaintHint(0);
    ShowHint();
}

void VirtualGrid::ShowHint() {
    if (engine::SpriteRenderer* hint = Hint.Get()) {
        // A new hint animation replaces the running one.
        tw::Kill(hint->transform());
        tw::Scale(hint->transform(), engine::Vec3{1, 1, 1}, kHintShowSeconds)
            .SetEase(tw::Ease::OutBack);
    }
}

void VirtualGrid::HideHint(bool init) {
    // Cleared as soon as hiding begins, so IsHintShown is already false while the marker is still
    // shrinking.
    hintShown = false;
    engine::SpriteRenderer* hint = Hint.Get();
    if (!hint) {
        return;
    }
    // Stopped first, so a marker still growing cannot come back after an instant hide.
    tw::Kill(hint->transform());
    if (init) {
        hint->transform().SetLocalScale({0, 0, 0});
    } else {
        tw::Scale(hint->transform(), engine::Vec3{0, 0, 0}, kHintHideSeconds);
    }
}

void VirtualGrid::UpdateColor(engine::Rgba colour, float duration) {
    ColourTo(Base.Get(), colour, duration);
}

void VirtualGrid::UpdateOutlineColor(engine::Rgba colour, float duration) {
    ColourTo(Outline.Get(), colour, duration);
}

void VirtualGrid::PaintHint(float duration) {
    const ThemeColors* theme = Theme();
    if (!theme) {
        return;
    }
    // A new look or theme replaces a fade still running, which would end in the old colours.
    if (engine::SpriteRenderer* hint = Hint.Get()) {
        // This stops only tweens on the renderer; the grow or shrink animation targets the
        // transform and keeps running.
        tw::Kill(*hint);
        // A look whose colour source is Unchanged resolves to nothing, and the mark keeps its
        // present colour. Otherwise the table's alpha is replaced by 1, so the mark is opaque.
        if (const std::optional<engine::Rgba> colour = Resolve(*theme, hintLook.colour)) {
            ColourTo(hint, colour->WithAlpha(1), duration);
        }
    }
    if (engine::SpriteRenderer* plate = HintPlate.Get()) {
        tw::Kill(*plate);
        ColourTo(plate, theme->GetDefaultColor(false), duration);
    }
}

void VirtualGrid::UpdateTheme(bool init) {
    const ThemeColors* colours = Theme();
    const std::optional<ThemeColours> theme = BaseColours(colours);
    if (!theme) {
        return;
    }
    const float d = init ? 0.0f : theme->duration;
    // Painted before the early return below, so a marker over a movable tile follows the theme
    // too.
    PaintHint(d);
    if (isSnapped && !isSnappedPoint) {
        return;  // the face keeps the tile's colour
    }
    engine::SpriteRenderer* face = Base.Get();
    engine::SpriteRenderer* outline = Outline.Get();
    // The outline's present alpha is carried into the new colour, so a theme change alters the hue
    // but not the transparency.
    const float outlineAlpha = outline ? outline->color->a : 1.0f;
    if (isSnapped) {
        // A fixed tile's cell: ink under what a path links, the board's paper under what
        // it goes round.
        UpdateColor(Resolve(*colours, KindOf(snappedType).cellFace).value_or(theme->foreground), d);
        UpdateOutlineColor(theme->background.WithAlpha(outlineAlpha), d);
        return;
    }
    // A river cell's face is fully transparent; other free cells keep the alpha their face has
    // now.
    const float faceAlpha = isRiverGrid ? 0.0f : (face ? face->color->a : 1.0f);
    UpdateColor(theme->background.WithAlpha(faceAlpha), d);
    UpdateOutlineColor(theme->foreground.WithAlpha(outlineAlpha), d);
}

void VirtualGrid::UpdateTheme() {
    UpdateTheme(false);
}

void VirtualGrid::Reset() {
    isSnappedPoint = false;
    snappedType = SlotType::NONE;
    SetIsRiverGrid(false);
    isSnapped = false;
    HideHint(true);
    // A sink or hop still running from the last clear would carry on after the reset.
    KillAnimations();
    transform().SetLocalPosition(originPos);
    if (engine::SpriteRenderer* face = Base.Get()) {
        if (baseSprite) {
            face->sprite = baseSprite;
        }
        // Writes the background with its own alpha. UpdateTheme below reuses the face's current
        // alpha, so a former river cell, left at 0, would otherwise stay invisible.
        if (const std::optional<ThemeColours> theme = BaseColours(Theme())) {
            face->color = theme->background;
        }
    }
    SetOutlineShown(true);
    UpdateTheme(true);
}

void VirtualGrid::ClearEvent() {
    OnReport.Invoke(*this, CellReport::Moved);
    engine::Transform& t = transform();
    // Stops a running move first, so the target is measured from a position that no longer
    // changes.
    tw::Kill(t);
    const float r = engine::Random::Range(0.0f, 1.0f);
    tw::MoveY(t, t.position().y - kSinkDepth, kSinkSeconds)
        .SetEase(tw::Ease::InOutBack)
        .SetDelay(kSinkMaxDelay * r);
}

void VirtualGrid::ClearSnapGrid() {
    OnReport.Invoke(*this, CellReport::Moved);
    engine::Transform& t = transform();
    tw::Kill(t);
    const float r = engine::Random::Range(kHopMinFactor, 1.0f);
    // The jump's target is the cell's own position, so it lands where it started. The theme is
    // looked up in the completion callback, so a theme changed during the hop gives the final
    // colours. Reset kills the hop without completing it, so no recolouring follows.
    tw::Jump(t, t.position(), kHopHeight, 1, kHopSecondsPerFactor * r)
        .SetEase(tw::Ease::InOutBack)
        .OnComplete(engine::Bound(this, [](VirtualGrid& cell) {
            const std::optional<ThemeColours> theme = BaseColours(cell.Theme());
            if (!theme) {
                return;
            }
            if (engine::SpriteRenderer* face = cell.Base.Get()) {
                cell.UpdateColor(theme->foreground.WithAlpha(face->color->a), kHopRecolourSeconds);
            }
            if (engine::SpriteRenderer* outline = cell.Outline.Get()) {
                cell.UpdateOutlineColor(theme->background.WithAlpha(outline->color->a),
                                        kHopRecolourSeconds);
            }
        }));
}

void VirtualGrid::UpdateSortingOrder() {
    // At height 1.25 the row term is 12.5, rounded to 12, so the child with sibling index 3 gets 3
    // - 12 = -9. At height -1 the same child gets 3 + 10 = 13 and draws above it. Inactive
    // children are included because the water and outline may be hidden now and shown later.
    const int row = grid_order::RowTerm(transform().position().y);
    for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(
             /*includeInactive=*/true)) {
        r->sortingOrder = r->gameObject().SiblingIndex() - row;
    }
}

void VirtualGrid::SetIsRiverGrid(bool value) {
    // Only the flag and the water change here; the face takes its matching alpha at the next
    // UpdateTheme.
    isRiverGrid = value;
    if (engine::SpriteRenderer* water = Water.Get()) {
        water->gameObject().SetActive(value);
    }
}

void VirtualGrid::SetOutlineShown(bool shown) {
    if (engine::SpriteRenderer* outline = Outline.Get()) {
        outline->gameObject().SetActive(shown);
    }
}

void VirtualGrid::KillAnimations() {
    // The hint marker's tweens are not touched here; HideHint and PaintHint stop those.
    tw::Kill(transform());
    if (engine::SpriteRenderer* face = Base.Get()) {
        tw::Kill(*face);
    }
    if (engine::SpriteRenderer* outline = Outline.Get()) {
        tw::Kill(*outline);
    }
}
