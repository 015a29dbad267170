// TileBase: kind, coordinates, colours, layers, snapping and the tile's part of the clear.
#include "core/board/tile_base.h"

#include <optional>
#include <string>

#include "core/board/tile_icon.h"
#include "core/grid/grid_controller.h"
#include "core/grid/sorting_order.h"
#include "core/grid/virtual_grid.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {

// Runs one tile's looks and its hold on a grid cell. Initialize sets the kind, group and
// coordinates and gathers the renderers that the layer switch and the per-frame sorting in Update
// go through. OverlapGrid is the state that snapping, layers and the clear share: SnapToGrid needs
// it set beforehand, UnSnapToGrid empties it, and UnSelect picks the layer from it. Colours come
// from the theme source through the table row of the tile's kind, first in Initialize and again,
// for static kinds, when the joined theme raises its update event.
const std::string kLayerMoving = "Moving";
const std::string kLayerSnap = "Snap";
const std::string kLayerUnSnap = "UnSnap";

constexpr float kShadowAlpha = 150.0f / 255.0f;
constexpr float kShadowFade = 0.2f;
constexpr float kIconShrink = 0.3f;

}  // namespace

engine::Rgba TileBase::Color() const {
    const engine::SpriteRenderer* base = Base.Get();
    return base != nullptr ? base->color.get() : engine::Rgba{};
}

engine::SpriteRenderer* TileBase::SpriteAt(size_t i) const {
    return i < sprites.size() ? sprites[i].renderer.Get() : nullptr;
}

// Snapping and leaving a cell rewrite x and y later, while slotCoord is written only here. The
// sprite list is emptied first, so a repeated call does not hold a renderer twice.
void TileBase::Initialize(SlotType kind, int32_t groupNumber, int32_t cx, int32_t cy) {
    type = kind;
    group = groupNumber;
    x = cx;
    y = cy;
    slotCoord = {cx, cy};
    sprites.clear();
    for (engine::SpriteRenderer* r :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Sibling indices never change inside a tile, so they are read once here.
        sprites.push_back({r, r->gameObject().SiblingIndex()});
    }
    if (TileIcon* icon = Icon.Get()) {
        icon->Initialize(kind);
    }
    UpdateColor(kind);
}

void TileBase::UpdateIcon() {
    if (TileIcon* icon = Icon.Get()) {
        icon->UpdateIcon(type);
    }
}

void TileBase::ShowFocus(bool on) {
    if (engine::SpriteRenderer* r = FocusOutline.Get()) {
        r->gameObject().SetActive(on);
    }
}

bool TileBase::IsFocusShown() const {
    const engine::SpriteRenderer* r = FocusOutline.Get();
    return r != nullptr && r->gameObject().activeSelf();
}

void TileBase::ShowMark(bool on) {
    // White, as the other icons: at least 3:1 on every palette colour of both themes.
    static constexpr engine::Rgba kMarkColour{1, 1, 1, 1};
    TileIcon* icon = Icon.Get();
    if (icon == nullptr || !IsColor()) {
        return;
    }
    // With -1 no mark is asked for, and the test below then leaves the icon's colour alone.
    const int mark = on ? TileMarkOf(KindOf(type).body) : -1;
    icon->ShowMark(mark);
    if (engine::SpriteRenderer* r = icon->Renderer(); r != nullptr && mark >= 0) {
        // A colour tween still running on the icon would go on writing over the white, so it is
        // stopped first.
        engine::tween::Kill(*r);
        r->color = kMarkColour;
    }
}

void TileBase::UpdatePosition(engine::Vec3 pos) {
    const engine::Vec3 now = transform().position();
    transform().SetPosition({pos.x, pos.y, now.z});
}

bool TileBase::IsNearTile(const TileBase* target, bool isSameGroup) const {
    if (target == nullptr || target->IsBackground()) {
        return false;
    }
    return !isSameGroup || target->Group() == group;
}

void TileBase::Select() {
    SelectObject::Select();
    SetSpritesLayer(true);
}

void TileBase::UnSelect() {
    SelectObject::UnSelect();
    SetSpritesLayer(false);
}

void TileBase::SetSpritesLayer(bool moving) {
    // The layer is worked out from OverlapGrid at the moment of the call. Setting or resetting the
    // cell afterwards does not move the sprites to another layer by itself.
    const std::string& layer = moving ? kLayerMoving : (OverlapGrid ? kLayerSnap : kLayerUnSnap);
    for (const SpriteEntry& e : sprites) {
        if (engine::SpriteRenderer* r = e.renderer.Get()) {
            r->SetSortingLayerName(layer);
        }
    }
}

// The caller puts the candidate cell into OverlapGrid first; without one the tile stays exactly as
// it is.
void TileBase::SnapToGrid() {
    VirtualGrid* cell = OverlapGrid.Get();
    if (cell == nullptr) {
        return;
    }
    // From here Coord() gives the cell, not the slot: a tile made for (1, 2) and dropped on (3, 5)
    // reports (3, 5), while SlotCoord() still says (1, 2).
    x = cell->X;
    y = cell->Y;
    // The 0 has no effect, as UpdatePosition keeps the tile's own z.
    UpdatePosition({cell->Center.x, cell->Center.y, 0});
    cell->SnapTile(*this);
    HideShadow(false);
}

// A tile without a cell returns early, so calling this twice in a row neither frees a cell again
// nor restarts the shadow's fade.
void TileBase::UnSnapToGrid() {
    VirtualGrid* cell = OverlapGrid.Get();
    if (cell == nullptr) {
        return;
    }
    // Only the coordinates go far away. The transform is not touched, so the tile stays where it
    // is seen.
    x = kAwayCoord;
    y = kAwayCoord;
    cell->UnSnapTile();
    OverlapGrid.Reset();
    ShowShadow();
}

void TileBase::ShowShadow() {
    if (engine::SpriteRenderer* shadow = Shadow.Get()) {
        // A tile can leave a cell and snap again within the 0.2 seconds of a fade; without the
        // kill, two fades would pull the same alpha in opposite directions.
        engine::tween::Kill(*shadow);
        engine::tween::Fade(*shadow, kShadowAlpha, kShadowFade);
    }
}

void TileBase::HideShadow(bool init) {
    if (engine::SpriteRenderer* shadow = Shadow.Get()) {
        engine::tween::Kill(*shadow);
        if (init) {
            shadow->color = shadow->color->WithAlpha(0);
        } else {
            engine::tween::Fade(*shadow, 0, kShadowFade);
        }
    }
}

void TileBase::ShowHint(const HintLook& look) {
    if (VirtualGrid* cell = OriginGrid.Get()) {
        cell->ShowHint(look);
    }
}

void TileBase::ShrinkIcon() {
    if (TileIcon* icon = Icon.Get()) {
        engine::tween::Kill(icon->transform());
        engine::tween::Scale(icon->transform(), 0.0f, kIconShrink);
    }
}

void TileBase::ClearEvent() {
    // The body's object goes off at once, for start and end too, whereas the icon below takes 0.3
    // seconds to shrink.
    if (engine::SpriteRenderer* base = Base.Get()) {
        base->gameObject().SetActive(false);
    }
    // Start and end keep their icon and their cell's look.
    if (!IsBegin() && !IsEnd()) {
        ShrinkIcon();
        if (VirtualGrid* cell = OverlapGrid.Get()) {
            // What the path goes round returns to the board's look and sinks with it, so it
            // never joins the solved shape.
            if (IsBackground()) {
                cell->SetIsSnapped(false);
                cell->UpdateTheme(false);
            } else if (GridController* grid = GridController::Instance()) {
                grid->ClearSnapGrid(*cell);
            }
        }
    }
    if (engine::SpriteRenderer* shadow = Shadow.Get()) {
        shadow->gameObject().SetActive(false);
    }
}

engine::Box TileBase::GetBounds() const {
    if (const auto* r = GetComponent<engine::SpriteRenderer>()) {
        return r->bounds();
    }
    // Without a renderer the box has no size but keeps the tile's position, so the group's box
    // still reaches that point.
    return {transform().position(), {0, 0, 0}};
}

void TileBase::UpdateColor(SlotType kind) {
    const ThemeColors* theme = themeSource ? themeSource() : nullptr;
    engine::SpriteRenderer* base = Base.Get();
    if (theme == nullptr || base == nullptr) {
        return;
    }
    const SlotKind& row = KindOf(kind);
    // A kind whose row resolves to no body colour gets the default Rgba here; UpdateTheme leaves
    // the body unchanged in that case.
    base->color = Resolve(*theme, row.body).value_or(engine::Rgba{});
    TileIcon* icon = Icon.Get();
    if (const std::optional<engine::Rgba> iconColour = Resolve(*theme, row.icon);
        icon != nullptr && iconColour) {
        icon->UpdateColor(*iconColour, theme->UpdateDuration);
    }
    // The shadow keeps its own alpha: its visibility is the fade's business.
    engine::SpriteRenderer* shadow = Shadow.Get();
    if (shadow != nullptr && row.paintsShadow) {
        shadow->color = theme->GetDefaultColor(false).WithAlpha(shadow->color->a);
    }
}

void TileBase::UpdateTheme() {
    // Tiles of the other kinds ignore the event and keep the colours they have.
    if (!IsStatic()) {
        return;
    }
    const ThemeColors* theme = themeSource ? themeSource() : nullptr;
    if (theme == nullptr) {
        return;
    }
    // The colours the kind's table names for the new theme; the body keeps its own alpha.
    const float d = theme->UpdateDuration;
    const SlotKind& row = KindOf(type);
    if (engine::SpriteRenderer* base = Base.Get()) {
        if (const std::optional<engine::Rgba> body = Resolve(*theme, row.body)) {
            engine::tween::Color(*base, body->WithAlpha(base->color->a), d);
        }
    }
    if (TileIcon* icon = Icon.Get()) {
        if (const std::optional<engine::Rgba> iconColour = Resolve(*theme, row.icon)) {
            icon->UpdateColor(*iconColour, d);
        }
    }
}

void TileBase::OnEnable() {
    if (ThemeColors* theme = themeSource ? themeSource() : nullptr) {
        // The handler holds a bare this, so OnDisable has to take it off again with the same
        // token. A tile enabled before it has a theme source joins nothing until it is enabled
        // again.
        themeToken = theme->OnUpdateTheme.Add([this] { UpdateTheme(); });
        // Kept because the source is asked anew at each call and may name a different theme by the
        // time the tile is disabled.
        joinedTheme = theme;
    }
}

void TileBase::OnDisable() {
    // Leaves the theme it joined, never another one's event.
    if (ThemeColors* theme = joinedTheme.Get()) {
        theme->OnUpdateTheme.Remove(themeToken);
    }
    joinedTheme.Reset();
    themeToken = 0;
}

void TileBase::Update() {
    if (sprites.empty()) {
        return;
    }
    // Worked out every frame because a carried or gliding group changes its tiles' height without
    // telling them.
    const int row = grid_order::RowTerm(transform().position().y);
    for (const SpriteEntry& e : sprites) {
        if (engine::SpriteRenderer* r = e.renderer.Get()) {
            // With a row term of 20, siblings 0 and 2 get -20 and -22, so within one tile a later
            // sibling is drawn behind an earlier one.
            r->sortingOrder = -row - e.siblingIndex;
        }
    }
}
