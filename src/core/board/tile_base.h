// TileBase: one slot of a level made visible — body, optional icon and shadow on an object
// with a collider. It knows its kind, group, solution cell (OriginGrid) and the cell it is on
// (OverlapGrid); it snaps onto a cell and leaves it, sorts itself by height every frame, moves
// between the "Moving", "Snap" and "UnSnap" layers, and plays its part of the clear. A tile
// that has left a cell stands at (10000, 10000), far from every other tile.
#pragma once

#include <cstdint>
#include <vector>

#include "core/grid/theme_colors.h"
#include "core/grid/virtual_grid.h"
#include "core/input/select_object.h"
#include "core/level/grid_coord.h"
#include "core/level/slot_type.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {
class SpriteRenderer;
}
class TileIcon;

class TileBase : public Tamsel::Touchable::SelectObject {
public:
    // The coordinate of a tile that has left its cell.
    static constexpr int32_t kAwayCoord = 10000;

    // Settings of the tile template.
    engine::Ref<engine::SpriteRenderer> Base;
    engine::Ref<engine::SpriteRenderer> Shadow;
    engine::Ref<TileIcon> Icon;
    // Shown around the tiles of the group the keyboard holds (may be absent).
    engine::Ref<engine::SpriteRenderer> FocusOutline;

    // The cell of the slot's own coordinate (hints show there), and the cell the tile is on
    // (during a drop, the candidate cell).
    engine::Ref<VirtualGrid> OriginGrid;
    engine::Ref<VirtualGrid> OverlapGrid;

    SlotType Type() const { return type; }
    void SetType(SlotType value) { type = value; }
    int32_t Group() const { return group; }
    void SetGroup(int32_t value) { group = value; }
    int32_t X() const { return x; }
    void SetX(int32_t value) { x = value; }
    int32_t Y() const { return y; }
    void SetY(int32_t value) { y = value; }
    // The cell the tile stands on now: its cell's coordinate once snapped, kAwayCoord twice
    // once it has left a cell.
    GridCoord Coord() const { return {x, y}; }
    // The slot the tile was made from, where the level file puts it; it never changes, so
    // the need counts and the hint cell always refer to the level's own arrangement.
    GridCoord SlotCoord() const { return slotCoord; }
    int32_t NeedLinkCount() const { return needLinkCount; }
    void SetNeedLinkCount(int32_t value) { needLinkCount = value; }

    bool IsPoint() const { return ::IsPoint(type); }
    bool IsBegin() const { return ::IsBegin(type); }
    bool IsEnd() const { return ::IsEnd(type); }
    bool IsBackground() const { return ::IsBackground(type); }
    bool IsStatic() const { return ::IsStatic(type); }
    bool IsBridge() const { return ::IsBridge(type); }
    bool IsRiver() const { return ::IsRiver(type); }
    bool IsObstacle() const { return ::IsObstacle(type); }
    bool IsColor() const { return ::IsColor(type); }

    // Where the tile finds the theme it follows; handed over by whoever builds the tile,
    // before Initialize. Without one the tile keeps the colours of its template.
    void SetThemeSource(ThemeColorsSource source) { themeSource = std::move(source); }

    // The current colour of the body.
    engine::Rgba Color() const;

    // Called once by the board right after it copied the template.
    void Initialize(SlotType type, int32_t group, int32_t x, int32_t y);
    void UpdateIcon();
    // World position (pos.x, pos.y), keeping the tile's own z.
    void UpdatePosition(engine::Vec3 pos);
    // The target exists, is not background and, with isSameGroup, shares this tile's group.
    bool IsNearTile(const TileBase* target, bool isSameGroup) const;

    using SelectObject::Select;
    // Selected, on the "Moving" layer.
    void Select() override;
    // Unselected, on "Snap" while it holds a cell and "UnSnap" otherwise.
    void UnSelect() override;

    void SnapToGrid();
    void UnSnapToGrid();
    void ClearEvent();
    void ShowFocus(bool on);
    bool IsFocusShown() const;
    // A colour tile shows the tile mark of its colour in place of its (empty) icon; any other
    // tile keeps its icon.
    void ShowMark(bool on);
    // The hint marker on the solution cell, in the look of the tile's group.
    void ShowHint(const HintLook& look);
    // The bounds of the sprite drawn by the renderer on the tile's own object.
    engine::Box GetBounds() const;

    // The renderers gathered by Initialize (for tests and the automation state).
    size_t SpriteCount() const { return sprites.size(); }
    engine::SpriteRenderer* SpriteAt(size_t i) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateColor(SlotType kind);
    void ShowShadow();
    void HideShadow(bool init);
    void UpdateTheme();
    void SetSpritesLayer(bool moving);
    void ShrinkIcon();

    SlotType type = SlotType::NONE;
    int32_t group = 0;
    int32_t x = 0;
    int32_t y = 0;
    GridCoord slotCoord;
    int32_t needLinkCount = 0;

    struct SpriteEntry {
        engine::Ref<engine::SpriteRenderer> renderer;
        int siblingIndex = 0;
    };
    std::vector<SpriteEntry> sprites;
    ThemeColorsSource themeSource;
    engine::Ref<ThemeColors> joinedTheme;
    engine::EventToken themeToken = 0;
};
