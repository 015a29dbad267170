// Every shipped level: the board's neighbour counts match counts worked out by a second, plain
// reading of the rule written here apart from the game's code; and the level is solved by
// injected touches through the play controller's clear, on another solution than the file's
// where the level tool finds one. Where one group can be dropped so that every tile has at
// least its count and some tile more, that drop comes first and must not solve. After every
// drop the board is solved exactly when the plain reading says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "core/level/usable_cells.h"
#include "engine/debug.h"
#include "support/level_tool.h"

namespace {

// The count rule read again from its own words. Slots are numbers as in the file: a river
// slot (40) makes no tile but a river cell; a slot on the same cell and group as an earlier
// tile makes no tile but turns that one into a duet (15). Spikes (41, 42, 45) and decorations
// (50, 51) are background: they never count as neighbours and need nothing. Every other tile
// needs as many neighbours as it has in the file: diagonal cells whose first tile (file order)
// is not background.
namespace plain {

bool IsBackground(int t) {
    return t == 40 || t == 41 || t == 42 || t == 45 || t == 50 || t == 51;
}
bool IsBridge(int t) {
    return t == 30 || t == 31;
}

struct Tile {
    int t = 0;
    int g = 0;
    GridCoord at;
};

struct Level {
    std::vector<Tile> tiles;
    std::set<std::pair<int, int>> river;
};

Level Read(const LevelData& data) {
    Level level;
    for (const SlotData& s : data.sl) {
        if (s.t == 40) {
            level.river.insert({s.x, s.y});
            continue;
        }
        bool merged = false;
        for (Tile& t : level.tiles) {
            if (t.at.x == s.x && t.at.y == s.y && t.g == s.g) {
                t.t = 15;
                merged = true;
                break;
            }
        }
        if (!merged) {
            level.tiles.push_back({s.t, s.g, {s.x, s.y}});
        }
    }
    return level;
}

// Rows grow upward and odd rows sit half a cell to the right, so in half-cell columns a cell
// is at 2x, or 2x + 1 on an odd row; its diagonal neighbours are half a column and a row away.
std::array<GridCoord, 4> Diagonals(GridCoord c) {
    const int half = 2 * c.x + (c.y % 2 != 0 ? 1 : 0);
    std::array<GridCoord, 4> out;
    size_t i = 0;
    for (int dy : {1, -1}) {
        for (int dh : {-1, 1}) {
            const int y = c.y + dy;
            out[i++] = {(half + dh - (y % 2 != 0 ? 1 : 0)) / 2, y};
        }
    }
    return out;
}

// Each tile's count with the tiles at `at` (one cell per tile).
std::vector<int> Counts(const Level& level, const std::vector<GridCoord>& at) {
    std::vector<int> counts(level.tiles.size(), 0);
    for (size_t i = 0; i < level.tiles.size(); ++i) {
        if (IsBackground(level.tiles[i].t)) {
            continue;
        }
        for (GridCoord n : Diagonals(at[i])) {
            for (size_t j = 0; j < at.size(); ++j) {
                if (at[j].x == n.x && at[j].y == n.y) {
                    counts[i] += IsBackground(level.tiles[j].t) ? 0 : 1;
                    break;  // only the first tile on a cell
                }
            }
        }
    }
    return counts;
}

std::vector<GridCoord> FileCells(const Level& level) {
    std::vector<GridCoord> at;
    for (const Tile& t : level.tiles) {
        at.push_back(t.at);
    }
    return at;
}

bool Solved(const Level& level, const std::vector<GridCoord>& at, const std::vector<bool>& onCell,
            const std::vector<int>& need) {
    const std::vector<int> counts = Counts(level, at);
    for (size_t i = 0; i < level.tiles.size(); ++i) {
        if (IsBackground(level.tiles[i].t)) {
            continue;
        }
        if (!onCell[i] || (need[i] > 0 && counts[i] != need[i])) {
            return false;
        }
    }
    return true;
}

// A group moved rigidly by whole half-columns du and rows dv (du and dv of the same parity).
GridCoord Moved(GridCoord c, int du, int dv) {
    const int half = 2 * c.x + (c.y % 2 != 0 ? 1 : 0) + du;
    const int y = c.y + dv;
    return {(half - (y % 2 != 0 ? 1 : 0)) / 2, y};
}

}  // namespace plain

std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = std::filesystem::path(QUILLORY_CONTENT_DIR) / "Levels";
    for (const char* chapter : {"Chapter_1", "Chapter_2"}) {
        const std::filesystem::path dir = root / chapter;
        if (!std::filesystem::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

LevelData Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    std::optional<LevelData> data = ParseLevelData(text.str(), &why);
    EXPECT_TRUE(data.has_value()) << file << ": " << why;
    return data.value_or(LevelData{});
}

// Which kind stands on which cell: two arrangements are the same solution to the player when
// these agree, even with equal groups swapped.
std::set<std::pair<std::pair<int, int>, int>> Board(const plain::Level& level,
                                                    const std::vector<GridCoord>& at) {
    std::set<std::pair<std::pair<int, int>, int>> board;
    for (size_t i = 0; i < at.size(); ++i) {
        board.insert({{at[i].x, at[i].y}, level.tiles[i].t});
    }
    return board;
}

// One drop: the group, and the cell of each of its tiles in tile order.
struct Drop {
    int group = 0;
    std::vector<GridCoord> cells;
};

class ShippedLevelTest : public BoardFixture,
                         public ::testing::WithParamInterface<std::filesystem::path> {
protected:
    std::vector<size_t> TilesOf(int group) const {
        std::vector<size_t> out;
        for (size_t i = 0; i < board->Tiles.size(); ++i) {
            if (Tile(i)->Group() == group) {
                out.push_back(i);
            }
        }
        return out;
    }

    // A solution of the level tool other than the file's, as a cell per tile, when it has one.
    std::optional<std::vector<GridCoord>> AnotherSolution(const plain::Level& level) const {
        const nlohmann::json solutions = LevelToolSolutions(GetParam(), 4);
        EXPECT_TRUE(solutions.is_array()) << "the level tool solves " << GetParam();
        const std::vector<GridCoord> file = plain::FileCells(level);
        for (const nlohmann::json& groups : solutions) {
            std::vector<GridCoord> at = file;
            for (const nlohmann::json& g : groups) {
                const std::vector<size_t> tiles = TilesOf(g["g"].get<int>());
                for (size_t k = 0; k < tiles.size() && k < g["tiles"].size(); ++k) {
                    at[tiles[k]] = {g["tiles"][k]["x"].get<int>(), g["tiles"][k]["y"].get<int>()};
                }
            }
            if (Board(level, at) != Board(level, file)) {
                return at;
            }
        }
        return std::nullopt;
    }

    // A drop of one group, the others standing on `target`, that leaves every tile on a free
    // cell of its kind with at least its count and some tile with more.
    std::optional<Drop> OverCountingDrop(const plain::Level& level,
                                         const std::vector<GridCoord>& target,
                                         const std::vector<int>& need) const {
        for (const auto& ref : board->TileGroups) {
            const std::vector<size_t> tiles = TilesOf(ref->Group);
            std::set<std::pair<int, int>> taken;
            for (size_t i = 0; i < target.size(); ++i) {
                if (std::find(tiles.begin(), tiles.end(), i) == tiles.end()) {
                    taken.insert({target[i].x, target[i].y});
                }
            }
            for (int dv = -12; dv <= 12; ++dv) {
                for (int du = -16; du <= 16; ++du) {
                    if ((du - dv) % 2 != 0 || (du == 0 && dv == 0)) {
                        continue;
                    }
                    std::vector<GridCoord> at = target;
                    Drop drop{ref->Group, {}};
                    bool fits = true;
                    for (size_t i : tiles) {
                        const GridCoord c = plain::Moved(target[i], du, dv);
                        const bool river = level.river.count({c.x, c.y}) != 0;
                        fits = fits && Cell(c.x, c.y) != nullptr && !taken.count({c.x, c.y}) &&
                               river == plain::IsBridge(level.tiles[i].t);
                        at[i] = c;
                        drop.cells.push_back(c);
                    }
                    if (!fits) {
                        continue;
                    }
                    const std::vector<int> counts = plain::Counts(level, at);
                    bool atLeast = true, more = false;
                    for (size_t i = 0; i < counts.size(); ++i) {
                        if (need[i] > 0) {
                            atLeast = atLeast && counts[i] >= need[i];
                            more = more || counts[i] > need[i];
                        }
                    }
                    if (atLeast && more) {
                        return drop;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Drags the group by its first tile so that its tiles land on `drop.cells`.
    void DragGroup(const Drop& drop) {
        const std::vector<size_t> tiles = TilesOf(drop.group);
        const TileBase* first = Tile(tiles.front());
        const engine::Vec2 from = ScreenOf(first->transform().position());
        Press(from);
        ASSERT_EQ(board->SelectedTile(), first) << first->gameObject().name();
        const engine::Vec2 to = ScreenOf(Cell(drop.cells[0].x, drop.cells[0].y)->Center);
        Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        Move(to);
        Release(to);
        for (size_t k = 0; k < tiles.size(); ++k) {
            ASSERT_TRUE(Tile(tiles[k])->OverlapGrid) << Tile(tiles[k])->gameObject().name();
            ASSERT_EQ(Tile(tiles[k])->Coord(), drop.cells[k])
                << Tile(tiles[k])->gameObject().name();
        }
    }

    bool SolvedByHand(const plain::Level& level, const std::vector<int>& need) const {
        std::vector<GridCoord> at;
        std::vector<bool> onCell;
        for (size_t i = 0; i < board->Tiles.size(); ++i) {
            at.push_back(Tile(i)->Coord());
            onCell.push_back(static_cast<bool>(Tile(i)->OverlapGrid));
        }
        return plain::Solved(level, at, onCell, need);
    }
};

TEST(ShippedLevels, Exist) {
    EXPECT_FALSE(ShippedLevels().empty());
}

TEST_P(ShippedLevelTest, CountsAsWorkedOutApartAndSolvesByTouch) {
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    UseTouch(true);
    const LevelData data = Read(GetParam());
    Build(data);
    const plain::Level level = plain::Read(data);
    const std::vector<int> need = plain::Counts(level, plain::FileCells(level));
    ASSERT_EQ(board->Tiles.size(), level.tiles.size());
    for (size_t i = 0; i < need.size(); ++i) {
        EXPECT_EQ(static_cast<int>(Tile(i)->Type()), level.tiles[i].t)
            << Tile(i)->gameObject().name();
        EXPECT_EQ(Tile(i)->NeedLinkCount(), need[i]) << Tile(i)->gameObject().name();
    }

    const std::vector<GridCoord> target = AnotherSolution(level).value_or(plain::FileCells(level));
    ASSERT_TRUE(plain::Solved(level, target, std::vector<bool>(target.size(), true), need))
        << "the arrangement to play solves the level by the plain reading";
    std::vector<Drop> drops;
    for (const auto& ref : board->TileGroups) {
        Drop d{ref->Group, {}};
        for (size_t i : TilesOf(ref->Group)) {
            d.cells.push_back(target[i]);
        }
        drops.push_back(std::move(d));
    }
    if (const std::optional<Drop> over = OverCountingDrop(level, target, need)) {
        // That group goes last, first onto the over-counting cells and then to its place.
        const auto it = std::find_if(drops.begin(), drops.end(),
                                     [&](const Drop& d) { return d.group == over->group; });
        std::rotate(it, it + 1, drops.end());
        drops.insert(drops.end() - 1, *over);
    }

    engine::Debug::ClearCaptured();
    for (const Drop& drop : drops) {
        ASSERT_FALSE(PlayController::Instance()->IsCleared());
        DragGroup(drop);
        EXPECT_EQ(PlayController::Instance()->IsCleared(), SolvedByHand(level, need))
            << "after dropping group " << drop.group << " on (" << drop.cells[0].x << ", "
            << drop.cells[0].y << ")";
    }
    EXPECT_TRUE(PlayController::Instance()->IsCleared());
    EXPECT_TRUE(engine::Debug::Contains(" level has cleared!"));
}

// Every shipped level on every supported screen shape: each tile, fixed on its cell or in its
// group at the group's spawn point, lies wholly on screen with the margin.
struct ShapeCase {
    ScreenShape shape;
    std::string chapter;  // "Chapter_1"
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeCase& s, std::ostream* os) {
    *os << s.chapter << " at " << s.shape.name;
}

class ShippedLevelShapeTest : public BoardFixture,
                              public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShippedLevelShapeTest, BoardAndGroupsStartOnScreen) {
    engine.screenHeight = 1920;
    engine.screenWidth = static_cast<int>(std::lround(1920 * GetParam().shape.aspect));
    int levels = 0;
    for (const std::filesystem::path& file : ShippedLevels()) {
        if (file.parent_path().filename() != GetParam().chapter) {
            continue;
        }
        ++levels;
        Build(Read(file));
        const engine::Camera* cam = engine::Camera::main();
        ScreenView view;
        view.center = {cam->transform().position().x, cam->transform().position().y};
        view.halfHeight = cam->orthographicSize;
        view.halfWidth = cam->orthographicSize * cam->aspect();
        for (const auto& ref : board->Tiles) {
            const engine::Vec3 at = ref->transform().position();
            EXPECT_TRUE(view.TileOnScreen({at.x, at.y}))
                << file.stem().string() << " " << ref->gameObject().name() << " at " << at.x << ", "
                << at.y;
        }
        engine::Destroy(&board->gameObject());
        PlayController::Instance()->spawnPointGroup->Reset();
        Grid().ResetGrids();
        Frames(1);
    }
    EXPECT_GT(levels, 0);
}

std::vector<ShapeCase> ShapeCases() {
    std::vector<ShapeCase> out;
    for (const ScreenShape& shape : kScreenShapes) {
        for (const char* chapter : {"Chapter_1", "Chapter_2"}) {
            out.push_back({shape, chapter});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShippedLevelShapeTest, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& info) {
                             std::string name =
                                 info.param.chapter + "_" + std::string(info.param.shape.name);
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return c == ':' || c == '.'; }, '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevelTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             // "Chapter_1_level_7"
                             return info.param.parent_path().filename().string() + "_" +
                                    info.param.stem().string();
                         });

}  // namespace
