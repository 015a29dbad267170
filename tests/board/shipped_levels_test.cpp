// Every shipped level: its board's neighbour counts are the pure rule's, and dragging every
// group by injected touches onto the cells of the file's solution solves it through the play
// controller's clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "core/level/link_rule.h"
#include "engine/debug.h"

namespace {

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

class ShippedLevelTest : public BoardFixture,
                         public ::testing::WithParamInterface<std::filesystem::path> {};

TEST(ShippedLevels, Exist) {
    EXPECT_FALSE(ShippedLevels().empty());
}

TEST_P(ShippedLevelTest, CountsByThePureRuleAndSolvesByTouch) {
    const std::filesystem::path& file = GetParam();
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    UseTouch(true);
    const LevelData data = Read(file);
    Build(data);
    const std::vector<int32_t> need = NeedLinkCounts(data.sl);
    ASSERT_EQ(board->Tiles.size(), need.size());
    for (size_t i = 0; i < need.size(); ++i) {
        EXPECT_EQ(Tile(i)->NeedLinkCount(), need[i]) << Tile(i)->gameObject().name();
    }
    engine::Debug::ClearCaptured();
    for (const auto& ref : board->TileGroups) {
        const TileBase* first = ref->Tiles.front().Get();
        ASSERT_NE(first->OriginGrid.Get(), nullptr);
        EXPECT_FALSE(PlayController::Instance()->IsCleared());
        const engine::Vec2 from = ScreenOf(first->transform().position());
        Press(from);
        ASSERT_EQ(board->SelectedTile(), first) << first->gameObject().name();
        const engine::Vec2 to = ScreenOf(first->OriginGrid->Center);
        Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
        Move(to);
        Release(to);
        EXPECT_TRUE(first->OverlapGrid) << first->gameObject().name();
    }
    EXPECT_TRUE(PlayController::Instance()->IsCleared());
    EXPECT_TRUE(engine::Debug::Contains(" level has cleared!"));
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevelTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) {
                             // "Chapter_1_level_7"
                             return info.param.parent_path().filename().string() + "_" +
                                    info.param.stem().string();
                         });

}  // namespace
