// VirtualGrid: one cell of the diamond grid. It draws the empty board under the tiles, shows
// by its look whether it is free, a river cell, or under a movable or a fixed tile, carries
// the hint marker and plays its part of the clear animation. Its rest position and corners are
// fixed when the grid places it; only the clear animation moves it, and Reset puts it back.
// The cell knows nothing of the grid that made it: the grid hands it the theme it follows and
// hears from it through OnReport.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/grid/snap_source.h"
#include "core/grid/theme_colors.h"
#include "core/level/grid_coord.h"
#include "core/level/slot_type.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/sprite_renderer.h"

namespace engine {
class Transform;
}

// How a hint marker shows which group it is for: the group's colour, and which of the marks
// it carries (0 for the first hinted group of its colour, 1 for the second, ...), so groups of
// one colour are told apart too.
struct HintLook {
    KindColor colour{KindColor::Source::Palette, ColorType::Orange};
    int mark = 0;
    // The tile mark of the colour drawn inside the marker as well (-1: none), for players who
    // asked for tile marks.
    int symbol = -1;
};

// The tile mark of a colour: one per palette colour from purple on, in the palette's order; -1
// for the base colours and anything else.
constexpr int TileMarkOf(const KindColor& colour) {
    const auto first = static_cast<int>(ColorType::Purple);
    const auto at = static_cast<int>(colour.palette) - first;
    const bool palette = colour.source == KindColor::Source::Palette;
    return palette && at >= 0 && at <= static_cast<int>(ColorType::SkyBlue) - first ? at : -1;
}

// What a cell tells the grid that made it: it starts to move away from its rest position, or it
// is being destroyed by anyone but the grid.
enum class CellReport : uint8_t { Moved, Destroyed };

class VirtualGrid : public engine::Component {
public:
    VirtualGrid() : engine::Component(false) {}
    // Reports Destroyed, so a cell destroyed by anyone but its grid leaves the grid's lists.
    ~VirtualGrid() override;

    // Raised with the cell when it starts to move and when it is destroyed; the grid that made
    // it listens, and clears it before destroying the cell itself.
    engine::Event<VirtualGrid&, CellReport> OnReport;

    int32_t X = 0;
    int32_t Y = 0;
    engine::Vec2 Center;
    // The diamond's corners: top, left, bottom, right.
    std::vector<engine::Vec2> Points;

    // Settings of the cell template (any may be absent; the steps using it are skipped).
    engine::Ref<engine::SpriteRenderer> Base;
    engine::Ref<engine::SpriteRenderer> Outline;
    engine::Ref<engine::SpriteRenderer> Hint;
    // The marker's plate in the theme's background: the mark reads on it over any tile or water.
    engine::Ref<engine::SpriteRenderer> HintPlate;
    // Shown only while the cell is a river cell: most cells never show water.
    engine::Ref<engine::SpriteRenderer> Water;
    void SetBaseSprite(engine::SpritePtr sprite) { baseSprite = std::move(sprite); }
    void SetSnapSprite(engine::SpritePtr sprite) { snapSprite = std::move(sprite); }
    const engine::SpritePtr& BaseSprite() const { return baseSprite; }
    const engine::SpritePtr& SnapSprite() const { return snapSprite; }
    // The hint marks, one per group of a colour; shared by every cell.
    using HintMarks = std::shared_ptr<const std::vector<engine::SpritePtr>>;
    void SetHintMarks(HintMarks marks) { hintMarks = std::move(marks); }
    // The markers with a tile mark inside: for symbol s and mark m, entry s * marks + m, where
    // marks is the count of plain markers.
    void SetHintSymbolMarks(HintMarks marks) { hintSymbolMarks = std::move(marks); }

    GridCoord Coord() const { return {X, Y}; }
    bool IsRiverGrid() const { return isRiverGrid; }
    void SetIsRiverGrid(bool value);
    bool IsSnapped() const { return isSnapped; }
    void SetIsSnapped(bool value) { isSnapped = value; }
    bool IsSnappedPoint() const { return isSnappedPoint; }
    void SetIsSnappedPoint(bool value) { isSnappedPoint = value; }
    engine::Vec3 OriginPos() const { return originPos; }
    void SetOriginPos(engine::Vec3 value) { originPos = value; }

    // Where the grid that made the cell sets it: its coordinate, its centre (the rest position)
    // and corners, then the sorting orders from its height and the hint marker hidden at once.
    void Place(GridCoord coord, engine::Vec2 center, const std::array<engine::Vec2, 4>& corners);
    // The theme the cell follows; none: it keeps the colours it has.
    void SetThemeSource(ThemeColorsSource source) { themeSource = std::move(source); }
    // Where the cell is now, in its parent's space (read by the grid's closest-cell walk).
    engine::Vec3 LocalPosition() const;
    // Sorting orders from the cell's height, then the hint marker hidden at once.
    void Initialize();
    // The corners' dot-product test on x and y; limits count as inside.
    bool IsContainsPoint(engine::Vec3 point) const;

    // A tile snaps on: fixed kinds take the foreground look, movable ones lend their colour.
    template <SnapSource Tile>
    void SnapTile(const Tile& tile) {
        SnapTile(static_cast<SlotType>(tile.Type()), static_cast<engine::Rgba>(tile.Color()));
    }
    void SnapTile(SlotType type, engine::Rgba bodyColour);
    void UnSnapTile();

    // Grows the marker, in the look it has; with a look, in that look.
    void ShowHint();
    void ShowHint(const HintLook& look);
    void HideHint(bool init);
    const HintLook& CurrentHintLook() const { return hintLook; }
    // A hint marker is up (or growing) here.
    bool IsHintShown() const { return hintShown; }

    void UpdateColor(engine::Rgba colour, float duration);
    void UpdateTheme(bool init);
    // The theme's change, relayed by the grid: a fade to the new colours.
    void UpdateTheme();

    // Back to the free look at the rest position, for a new level.
    void Reset();
    // Sinks (a cell no part of the solution covers).
    void ClearEvent();
    // Hops, then takes the foreground colour (a cell under a solved tile).
    void ClearSnapGrid();

private:
    void UpdateSortingOrder();
    void UpdateOutlineColor(engine::Rgba colour, float duration);
    const ThemeColors* Theme() const { return themeSource ? themeSource() : nullptr; }
    void SetOutlineShown(bool shown);
    // The marker's mark and plate in the current theme.
    void PaintHint(float duration);
    // Stops the cell's own animations (position and colours) without completing them.
    void KillAnimations();

    engine::SpritePtr baseSprite;
    engine::SpritePtr snapSprite;
    bool isRiverGrid = false;
    bool isSnapped = false;
    bool isSnappedPoint = false;
    // The kind of the tile snapped on: its row names the face of the cell.
    SlotType snappedType = SlotType::NONE;
    engine::Vec3 originPos;
    HintMarks hintMarks;
    HintMarks hintSymbolMarks;
    HintLook hintLook;
    bool hintShown = false;

    ThemeColorsSource themeSource;
    // The cell's own transform, read by the closest-cell walk (lives as long as the cell).
    engine::Transform* ownTransform = nullptr;
};
