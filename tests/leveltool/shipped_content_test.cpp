// The shipped levels: verify passes (100 levels a chapter, difficulty that never falls from
// block to block, one solution in the last 40), the chapters rise from one small group to
// every spawn point in use, and most second-half levels have few solutions.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../tools/leveltool/content_checker.h"
#include "../../tools/leveltool/content_store.h"
#include "core/level/gen/puzzle.h"
#include "core/level/gen/solver.h"
#include "core/level/lattice.h"
#include "core/level/play_screen.h"

namespace {

// A regression snapshot of the shipped files: each fault names its level file and the tile
// or cell at fault.
TEST(RegressionSnapshot, ShippedContentPassesVerify) {
    const auto faults =
        ContentChecker::Verify(QUILLORY_CONTENT_DIR, ContentChecker::ShippedRules());
    for (const std::string& f : faults) {
        ADD_FAILURE() << f;
    }
}

TEST(ShippedContentTest, ChaptersRiseFromOneSmallGroupToEverySpawnPoint) {
    for (int32_t chapter = 1; chapter <= 2; ++chapter) {
        std::vector<std::string> faults;
        auto levels = ContentStore::ReadChapter(QUILLORY_CONTENT_DIR, chapter, faults);
        ASSERT_TRUE(faults.empty()) << faults.front();
        ASSERT_GE(levels.size(), 100u);
        std::sort(levels.begin(), levels.end(),
                  [](const ChapterLevel& a, const ChapterLevel& b) { return a.number < b.number; });
        size_t lateFew = 0, late = 0;
        std::vector<size_t> groups;
        for (size_t i = 0; i < levels.size(); ++i) {
            Puzzle p;
            ASSERT_TRUE(Puzzle::Build(levels[i].data, p, faults));
            groups.push_back(p.Groups().size());
            if (i == 0) {
                EXPECT_EQ(p.Groups().size(), 1u);
                EXPECT_LE(p.Tiles().size() - p.FixedTiles().size(), 3u);
            }
            if (i + 1 == levels.size()) {
                EXPECT_EQ(p.Groups().size(), static_cast<size_t>(play_screen::kSpawnPointCount));
                EXPECT_GE(p.Tiles().size(), 40u);
            }
            if (i >= levels.size() / 2) {
                const SolveResult r = Solver::Solve(p, {4, 5'000'000});
                ++late;
                lateFew += r.Complete() && r.count <= 3 ? 1 : 0;
            }
        }
        // Group counts never fall by more than one from one level to the next.
        for (size_t i = 1; i < groups.size(); ++i) {
            EXPECT_LE(groups[i - 1], groups[i] + 1) << "chapter " << chapter << " level " << i + 1;
        }
        EXPECT_GE(lateFew * 4, late * 3) << "chapter " << chapter;
    }
}

}  // namespace
