// Tiles and groups on their own: kind classes, drawing order, snapping, neighbours, theme,
// and a group's box.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "engine/debug.h"
#include "engine/shapes.h"
#include "scenes/tile_template.h"
#include "ui/theme/theme_type.h"

namespace {

// Exercises single tiles, and groups of at most one tile, made by hand without building a level,
// so that each rule shows alone. NewTile sets kind, group and coordinate and refreshes the icon,
// but puts the tile on no cell; a test that needs one sets OverlapGrid before it snaps. Drawing
// order and theme colours are read after time has run, while snapping and bounds are checked
// straight after the call.
class TileTest : public BoardFixture {
protected:
    TileBase* NewTile(SlotType type, int group, int x, int y) {
        TileBase* t = scenes::MakeTile(art->tile);
        t->Initialize(type, group, x, y);
        t->UpdateIcon();
        return t;
    }
};

TEST_F(TileTest, DuetIsBeginEndPointAndStatic) {
    TileBase* t = NewTile(SlotType::SLOT_DUET, 0, 0, 0);
    EXPECT_TRUE(t->IsBegin());
    EXPECT_TRUE(t->IsEnd());
    EXPECT_TRUE(t->IsPoint());
    EXPECT_TRUE(t->IsStatic());
    EXPECT_FALSE(t->IsBackground());
}

TEST_F(TileTest, DrawingOrderFollowsHeight) {
    // Each y lands on a half when multiplied by -10: -2.5, 7.5 and -12.5 are expected as -2, 8 and
    // -12. Merely cutting off the fraction would give 7 and fail the second row.
    struct Row {
        float y;
        int order;
    };
    TileBase* t = NewTile(SlotType::SLOT_RED, 1, 0, 0);
    // Index 1 of the gathered renderers is the icon, the first child.
    for (const Row r : {Row{0.25f, -2}, Row{-0.75f, 8}, Row{1.25f, -12}}) {
        t->transform().SetPosition({0, r.y, 0});
        Frames(1);
        EXPECT_EQ(t->SpriteAt(1)->sortingOrder, r.order) << r.y;
        EXPECT_EQ(t->SpriteAt(2)->sortingOrder, r.order - 1) << r.y;
    }
}

TEST_F(TileTest, SnappingTakesTheCellsCoordinateAndLeavingGoesAway) {
    TileBase* t = NewTile(SlotType::SLOT_GREEN, 1, 1, 1);
    // The coordinate (1, 1) comes from Initialize, not from a cell, so with nothing to leave it
    // must stay as it is.
    t->UnSnapToGrid();
    EXPECT_EQ(t->Coord(), (GridCoord{1, 1}));
    // SnapToGrid works from OverlapGrid, so the cell has to be set first; the coordinate then goes
    // from (1, 1) to (5, -2).
    t->OverlapGrid = Cell(5, -2);
    t->SnapToGrid();
    EXPECT_EQ(t->Coord(), (GridCoord{5, -2}));
    EXPECT_TRUE(Cell(5, -2)->IsSnapped());
    EXPECT_FALSE(Cell(5, -2)->IsSnappedPoint());
    t->UnSnapToGrid();
    // Leaving must undo both sides of the link: the cell is free again and the tile no longer
    // refers to it.
    EXPECT_EQ(t->Coord(), (GridCoord{TileBase::kAwayCoord, TileBase::kAwayCoord}));
    EXPECT_FALSE(Cell(5, -2)->IsSnapped());
    EXPECT_FALSE(t->OverlapGrid);
}

TEST_F(TileTest, NearTileIgnoresBackgroundAndOptionallyOtherGroups) {
    TileBase* t = NewTile(SlotType::SLOT_YELLOW, 1, 0, 0);
    TileBase* spike = NewTile(SlotType::SLOT_SPIKE_2, 0, 1, 0);
    TileBase* bridge = NewTile(SlotType::SLOT_BRIDGE_H, 2, 2, 0);
    EXPECT_FALSE(t->IsNearTile(nullptr, false));
    EXPECT_FALSE(t->IsNearTile(spike, false));
    EXPECT_FALSE(t->IsNearTile(spike, true));
    // The bridge is two columns away and still counts, so kind and group decide here, not
    // distance. Passing true then rules it out, as it is in group 2 and the tile in group 1.
    EXPECT_TRUE(t->IsNearTile(bridge, false));
    EXPECT_FALSE(t->IsNearTile(bridge, true));
}

TEST_F(TileTest, ThemeChangeRecoloursOnlyFixedTiles) {
    TileBase* start = NewTile(SlotType::BEGIN, 0, 0, 0);
    TileBase* yellow = NewTile(SlotType::SLOT_YELLOW, 1, 1, 0);
    TileBase* bridge = NewTile(SlotType::SLOT_BRIDGE_V, 1, 2, 0);
    ThemeManager* theme = ThemeManager::Instance();
    const engine::Rgba yellowBefore = yellow->Color();
    const engine::Rgba bridgeBefore = bridge->Color();
    theme->SetSelectedTheme(ThemeType::Dark);
    // The recolouring takes UpdateDuration; the extra 0.1 second makes sure it has ended before
    // colours are read.
    Seconds(theme->UpdateDuration + 0.1);
    const engine::Rgba fg = theme->GetDefaultColor(true);
    EXPECT_NEAR(start->Color().r, fg.r, 1e-4);
    EXPECT_NEAR(start->Color().g, fg.g, 1e-4);
    // Compared exactly, without a tolerance, because these two must not change at all.
    EXPECT_EQ(yellow->Color(), yellowBefore);
    EXPECT_EQ(bridge->Color(), bridgeBefore);
}

class GroupTest : public BoardFixture {};

TEST_F(GroupTest, AddKeepsEachTileOnceAndBoundsSpanTheSprites) {
    engine::GameObject* obj = engine::GameObject::Create("TileGroup_1");
    auto* group = obj->AddComponent<TileGroup>();
    TileBase* t = scenes::MakeTile(art->tile);
    t->Initialize(SlotType::SLOT_RED, 1, 0, 0);
    // A 1 x 1 box from (1, 2) to (2, 3).
    t->GetComponent<engine::SpriteRenderer>()->sprite =
        engine::MakeDiamond("Unit", 1, 1, engine::Rgba{});
    t->transform().SetPosition({1.5f, 2.5f, 0});
    group->Add(t);
    group->Add(t);
    EXPECT_EQ(group->Tiles.size(), 1u);
    group->UpdateBounds();
    EXPECT_NEAR(group->GroupBound.center.x, 1.5f, 1e-5);
    EXPECT_NEAR(group->GroupBound.center.y, 2.5f, 1e-5);
    // Extents are half sizes, so a width of 1 gives 0.5.
    EXPECT_NEAR(group->GroupBound.extents.x, 0.5f, 1e-5);
    EXPECT_NEAR(group->GroupBound.extents.y, 0.5f, 1e-5);
    EXPECT_EQ(group->GroupBound.extents.z, 0.0f);

    // Picking up tiles that are on no cell changes only selection and layer.
    group->PickUpGroup(t);
    EXPECT_TRUE(t->IsSelected());
    // Still the value from Initialize; a tile that had left a cell would hold kAwayCoord.
    EXPECT_EQ(t->Coord(), (GridCoord{0, 0}));
    EXPECT_EQ(t->Base->sortingLayerName(), "Moving");
}

TEST_F(GroupTest, EmptyGroupLogsAndKeepsItsBox) {
    auto* group = engine::GameObject::Create("TileGroup_2")->AddComponent<TileGroup>();
    // An arbitrary centre away from the origin, so a box reset to zero would be noticed.
    group->GroupBound.center = {7, 7, 0};
    engine::Debug::ClearCaptured();
    group->UpdateBounds();
    EXPECT_TRUE(engine::Debug::Contains("Could not found tile."));
    EXPECT_EQ(group->GroupBound.center, (engine::Vec3{7, 7, 0}));
}

}  // namespace
