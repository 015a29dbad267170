// The looks of a cell per state (free, river, movable tile, fixed tile) in both themes, the
// theme fade relayed to the cells, and the hint marker.
#include <gtest/gtest.h>

#include "assets/grid_art.h"
#include "grid_fixture.h"

namespace {

using engine::Rgba;

// The table test traces a failing row by this number, so 0 stands for Free and 3 for Fixed;
// reordering the values changes what a failure message means.
enum class State { Free, River, Movable, Fixed };

class CellLooksTest : public GridFixture, public testing::WithParamInterface<ThemeType> {
protected:
    // The theme is chosen before any cell exists, so no cell has a fade to run through and the
    // tests can compare colours without waiting for one.
    void SetUp() override {
        theme->SetSelectedTheme(GetParam());
        MakeGrid({2, 2});
        grid->ResetGrids();
        cell = grid->GetGrid(0, 0);
    }
    // Expects a cell that is fresh or has just been reset: Free does nothing, and the other cases
    // do not undo an earlier state. The river flag goes on before the theme update, so that the
    // update works out the look of a river cell.
    void Enter(State state) {
        switch (state) {
            case State::Free:
                break;
            case State::River:
                cell->SetIsRiverGrid(true);
                cell->UpdateTheme(true);
                break;
            case State::Movable:
                cell->SnapTile(FakeTile{SlotType::SLOT_RED, kTileRed});
                break;
            case State::Fixed:
                // The kind decides how the tile counts. BEGIN makes the cell a snapped point,
                // while SLOT_RED above only makes it snapped.
                cell->SnapTile(FakeTile{SlotType::BEGIN, Foreground()});
                break;
        }
    }
    static constexpr Rgba kTileRed = Rgba::Hex(0xBF2A30);
    VirtualGrid* cell = nullptr;
};

TEST_P(CellLooksTest, EachStateHasItsLook) {
    const Rgba bg = Background();
    const Rgba fg = Foreground();
    // The outline colour is given for hidden outlines too, because a cell keeps it up to date
    // while hidden: under a fixed tile it turns to the background colour. A river face keeps the
    // background's RGB and only loses its alpha.
    const struct {
        State state;
        bool snapFace;
        Rgba face;
        bool outlineShown;
        Rgba outline;
    } table[] = {
        {State::Free, false, bg, true, fg.WithAlpha(kGridOutlineAlpha)},
        {State::River, false, bg.WithAlpha(0), true, fg.WithAlpha(kGridOutlineAlpha)},
        {State::Movable, true, kTileRed, false, fg.WithAlpha(kGridOutlineAlpha)},
        {State::Fixed, true, fg, false, bg.WithAlpha(kGridOutlineAlpha)},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // One cell serves all the rows, so without this reset the river flag of the second row
        // would be carried into the third.
        cell->Reset();
        Enter(row.state);
        EXPECT_EQ(cell->Base->sprite, row.snapFace ? cell->SnapSprite() : cell->BaseSprite());
        EXPECT_EQ(cell->Base->color, row.face);
        EXPECT_EQ(cell->Outline->gameObject().activeSelf(), row.outlineShown);
        EXPECT_EQ(cell->Outline->color, row.outline);
        EXPECT_EQ(cell->IsSnapped(), row.state == State::Movable || row.state == State::Fixed);
        EXPECT_EQ(cell->IsSnappedPoint(), row.state == State::Fixed);
    }
}

TEST_P(CellLooksTest, LeavingACellGivesTheFreeLookBack) {
    // Only the two states that hold a tile can be left through UnSnapTile; Reset is what ends a
    // river.
    for (State s : {State::Movable, State::Fixed}) {
        cell->Reset();
        Enter(s);
        cell->UnSnapTile();
        EXPECT_FALSE(cell->IsSnapped());
        EXPECT_FALSE(cell->IsSnappedPoint());
        EXPECT_EQ(cell->Base->sprite, cell->BaseSprite());
        EXPECT_EQ(cell->Base->color, Background());
        EXPECT_TRUE(cell->Outline->gameObject().activeSelf());
    }
}

TEST_P(CellLooksTest, ResetClearsRiverAndSnapAndHint) {
    Enter(State::River);
    cell->ShowHint();
    // Thirty frames are half a second, enough for the marker to reach full size. The zero scale
    // below then comes from Reset itself, with no frame run in between to shrink it.
    Frames(30);
    cell->Reset();
    EXPECT_FALSE(cell->IsRiverGrid());
    EXPECT_EQ(cell->Base->color, Background());
    EXPECT_EQ(cell->Hint->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(BothThemes, CellLooksTest,
                         testing::Values(ThemeType::Light, ThemeType::Dark), [](const auto& info) {
                             // gtest appends this to each test's name, so it must be unique and
                             // hold only letters, digits and underscores.
                             return info.param == ThemeType::Light ? "Light" : "Dark";
                         });

class ThemeRelayTest : public GridFixture {};

// Follows four cells through one change from light to dark: a free one, a fixed one, one under a
// coloured tile and one trimmed from the view. Foreground() is read before the change, so the
// fixed tile starts in the light theme's foreground and has to fade to the dark theme's.
TEST_F(ThemeRelayTest, ThemeChangeFadesEnabledCellsAndSparesTileColours) {
    MakeGrid({12, 20});
    grid->ResetGrids();
    FrameLevel({0, 0}, 6.5f);
    VirtualGrid* freeCell = grid->GetGrid(0, 0);
    VirtualGrid* fixedCell = grid->GetGrid(1, 0);
    VirtualGrid* tileCell = grid->GetGrid(2, 0);
    VirtualGrid* trimmed = grid->GetGrid(-12, 0);
    ASSERT_EQ(trimmed, nullptr) << "far left is outside the view";
    fixedCell->SnapTile(FakeTile{SlotType::SLOT_END, Foreground()});
    tileCell->SnapTile(FakeTile{SlotType::SLOT_BLUE, Rgba::Hex(0x6682FC)});

    theme->SetSelectedTheme(ThemeType::Dark);
    Seconds(theme->UpdateDuration / 2);
    // Halfway through the fade the face must match neither end, which rules out both a jump and a
    // change that never starts.
    EXPECT_FALSE(SameRgb(freeCell->Base->color, kQuilloryPalette.lightBase)) << "fading";
    EXPECT_FALSE(SameRgb(freeCell->Base->color, kQuilloryPalette.darkBase));
    // Brings the total to one and a half durations, well past the end of the fade.
    Seconds(theme->UpdateDuration);
    EXPECT_TRUE(SameRgb(freeCell->Base->color, kQuilloryPalette.darkBase));
    EXPECT_TRUE(SameRgb(freeCell->Outline->color, kQuilloryPalette.lightBase));
    EXPECT_FLOAT_EQ(freeCell->Outline->color->a, kGridOutlineAlpha) << "alpha is kept";
    EXPECT_TRUE(SameRgb(fixedCell->Base->color, kQuilloryPalette.lightBase));
    EXPECT_EQ(tileCell->Base->color, Rgba::Hex(0x6682FC));

    // A cell kept aside during the change takes the new theme when it comes back.
    grid->ResetGrids();
    // No frame runs after the reset, so the colour has to be there at once and not fade in.
    EXPECT_EQ(grid->GetGrid(-12, 0)->Base->color, kQuilloryPalette.darkBase);
}

TEST_F(ThemeRelayTest, ASwitchedOffGridDoesNotListen) {
    MakeGrid({2, 2});
    grid->ResetGrids();
    grid->gameObject().SetActive(false);
    EXPECT_FALSE(theme->OnUpdateTheme.HasListeners());
    grid->gameObject().SetActive(true);
    // Switching the grid on again must subscribe it exactly once; a leftover listener would make
    // the count 2 and handle each theme change twice.
    EXPECT_EQ(theme->OnUpdateTheme.ListenerCount(), 1u) << "one listener for the whole grid";
}

class HintTest : public GridFixture {};

TEST_F(HintTest, ShowGrowsHideShrinks) {
    MakeGrid({2, 2});
    VirtualGrid* cell = grid->GetGrid(0, 0);
    EXPECT_EQ(cell->Hint->transform().localScale(), (engine::Vec3{0, 0, 0})) << "hidden at start";
    cell->ShowHint();
    Seconds(0.35);
    EXPECT_EQ(cell->Hint->transform().localScale(), (engine::Vec3{1, 1, 1}));
    // With false the marker shrinks over time: something is left after 0.1 s and nothing after
    // 0.25 s in all.
    cell->HideHint(false);
    Seconds(0.1);
    EXPECT_GT(cell->Hint->transform().localScale().x, 0.0f);
    Seconds(0.15);
    EXPECT_EQ(cell->Hint->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

TEST_F(HintTest, AnInstantHideStopsAGrowingMarker) {
    MakeGrid({2, 2});
    VirtualGrid* cell = grid->GetGrid(0, 0);
    cell->ShowHint();
    Seconds(0.1);
    cell->HideHint(true);
    // Longer than the 0.35 s in which a marker grows fully, so a growth still running would show
    // up as a scale above zero.
    Seconds(0.5);
    EXPECT_EQ(cell->Hint->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

// Takes the parts away one after another on the same cell. Each call has to skip what is null and
// still do the rest, such as colouring the face when there is no snap sprite.
TEST_F(HintTest, CellsWithoutOptionalPartsSkipThem) {
    MakeGrid({2, 2});
    VirtualGrid* cell = grid->GetGrid(0, 0);
    cell->Hint = nullptr;
    cell->Outline = nullptr;
    cell->SetSnapSprite(nullptr);
    cell->ShowHint();
    cell->HideHint(true);
    cell->SnapTile(FakeTile{SlotType::SLOT_GREEN, Rgba::Hex(0x2E8F66)});
    EXPECT_EQ(cell->Base->sprite, cell->BaseSprite()) << "no snap sprite: the face stays";
    EXPECT_EQ(cell->Base->color, Rgba::Hex(0x2E8F66));
    cell->Base = nullptr;
    cell->Reset();
    EXPECT_FALSE(cell->IsSnapped()) << "a reset without a face still clears the cell";
    EXPECT_EQ(cell->transform().position(), cell->OriginPos());
    // No tile is snapped at this point and both face and outline are gone, so the hop has to run,
    // and end, with nothing to recolour.
    cell->ClearSnapGrid();
    Seconds(0.9);
    EXPECT_GT(cell->transform().position().y, cell->OriginPos().y) << "the hop runs without a face";
    Seconds(3);
    EXPECT_NEAR(cell->transform().position().y, cell->OriginPos().y, 1e-5);
}

}  // namespace
