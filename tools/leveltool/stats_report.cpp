// The stats table; see stats_report.h.
#include "stats_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "content_store.h"
#include "core/level/gen/puzzle.h"
#include "core/level/slot_type.h"
#include "difficulty_plot.h"

namespace {

// Short kind tags for the table.
std::string KindTag(SlotType t) {
    // B and E each demand one role without the other, so a type that has both falls through to the
    // later tests. The first match wins, which makes the order of the tests part of the result.
    if (IsBegin(t) && !IsEnd(t))
        return "B";
    if (IsEnd(t) && !IsBegin(t))
        return "E";
    if (t == SlotType::SLOT_DUET)
        return "D";
    if (t == SlotType::SLOT_POINT)
        return "P";
    if (IsColor(t))
        return "c";
    if (IsBridge(t))
        return "br";
    if (IsObstacle(t))
        return "sp";
    if (IsBackground(t))
        return "tr";
    return "?";
}

// Output beyond 255 characters is cut off, not overrun. The arguments go straight to snprintf, so
// they must match the format exactly; strings are passed with c_str() and 64-bit counts are cast
// to long long for %lld.
std::string Format(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

void Summary(int32_t chapter, const std::vector<LevelDifficulty>& rows, std::ostream& out) {
    if (rows.empty()) {
        return;
    }
    out << "chapter " << chapter << " summary (medians per block of ten levels):\n";
    out << "  levels   groups  tiles  solutions  effort  placements  dead first moves\n";
    const std::vector<BlockDifficulty> blocks = Difficulty::Blocks(rows, 10);
    for (size_t k = 0; k < blocks.size(); ++k) {
        // Blocks go by position in rows, not by level number, and must use the same size of ten as
        // the call above. With 25 rows and k = 2, a is 20 and b stops at 25, so the sums are
        // divided by 5.
        const size_t a = k * 10;
        const size_t b = std::min(rows.size(), a + 10);
        double g = 0, t = 0;
        std::vector<int64_t> sols;
        for (size_t i = a; i < b; ++i) {
            g += static_cast<double>(rows[i].groups);
            t += static_cast<double>(rows[i].tiles);
            sols.push_back(rows[i].solutions);
        }
        // Sorted to take the middle value. With ten levels sols[5] is the sixth smallest, the
        // upper of the two middle ones.
        std::sort(sols.begin(), sols.end());
        const double n = static_cast<double>(b - a);
        // Groups and tiles are printed as means over the block, solutions as the middle value, and
        // the remaining columns come from Difficulty::Blocks.
        out << Format("  %3d-%-3d  %6.1f  %5.1f  %9lld  %6.0f  %10.0f  %15.0f%%\n", blocks[k].first,
                      blocks[k].last, g / n, t / n, static_cast<long long>(sols[sols.size() / 2]),
                      blocks[k].effort, blocks[k].placements, 100.0 * blocks[k].deadShare);
    }
    size_t unique = 0, tail = 0;
    // The size is compared first because size_t can't go negative: with 30 rows, 30 - 40 would
    // wrap to a huge index and the loop would count nothing.
    for (size_t i = rows.size() > 40 ? rows.size() - 40 : 0; i < rows.size(); ++i) {
        ++tail;
        // A single solution counts only when the count is exact; a search that stopped early after
        // one find proves no uniqueness.
        unique += (rows[i].exact && rows[i].solutions == 1) ? 1 : 0;
    }
    out << Format("  last %zu levels: %zu with exactly one solution\n", tail, unique);
}

}  // namespace

bool StatsReport::Write(const std::filesystem::path& content, std::ostream& out,
                        const std::filesystem::path& plot, ChapterTable table) {
    bool ok = true;
    std::vector<std::vector<LevelDifficulty>> chapters;
    for (const ChapterInfo& info : table) {
        const int32_t chapter = info.number;
        std::vector<std::string> faults;
        std::vector<ChapterLevel> levels = ContentStore::ReadChapter(content, info, faults);
        // The blocks of the summary and the lines of the plot go by position, so the rows must be
        // in level order.
        std::sort(levels.begin(), levels.end(),
                  [](const ChapterLevel& a, const ChapterLevel& b) { return a.number < b.number; });
        // Faults make the result false but don't end the report; the levels that could be read are
        // still measured.
        for (const std::string& f : faults) {
            out << "fault: " << f << "\n";
            ok = false;
        }
        out << "chapter " << chapter << "\n";
        out << "level  groups  tiles  movable  solutions     nodes  placements  dead  kinds\n";
        std::vector<LevelDifficulty> rows;
        for (const ChapterLevel& level : levels) {
            Puzzle puzzle;
            std::vector<std::string> why;
            if (!Puzzle::Build(level.data, puzzle, why)) {
                // front() is valid here: why starts empty, and Build returns false only after
                // adding a message.
                out << Format("%5d  cannot be built: %s\n", level.number, why.front().c_str());
                ok = false;
                continue;
            }
            const LevelDifficulty row = Difficulty::Measure(level.number, puzzle);
            // The ordered map sorts the tags, so equal levels give the same text. Two B, one E and
            // three rv read "B2 E1 rv3".
            std::map<std::string, int> kinds;
            for (const RuleTile& t : puzzle.Tiles()) {
                ++kinds[KindTag(t.type)];
            }
            if (!puzzle.RiverCells().empty()) {
                kinds["rv"] += static_cast<int>(puzzle.RiverCells().size());
            }
            std::string kindText;
            for (const auto& [tag, n] : kinds) {
                kindText += (kindText.empty() ? "" : " ") + tag + std::to_string(n);
            }
            // The budget mark takes precedence: 5 solutions read "5?" after a budget hit, "5+"
            // when the count is otherwise inexact and "5" when it is exact.
            const std::string sol = std::to_string(row.solutions) + (row.budgetHit ? "?"
                                                                     : !row.exact  ? "+"
                                                                                   : "");
            out << Format(
                "%5d  %6zu  %5zu  %7zu  %9s  %8lld  %10lld  %3.0f%%  %s\n", row.level, row.groups,
                row.tiles, row.movable, sol.c_str(), static_cast<long long>(row.effort),
                static_cast<long long>(row.placements), 100.0 * row.deadShare, kindText.c_str());
            rows.push_back(row);
        }
        Summary(chapter, rows, out);
        out << "\n";
        // The rows are moved away, so this must follow Summary. A chapter without usable levels
        // still adds an empty entry; the plot takes chapters by position, and leaving one out
        // would shift those after it.
        chapters.push_back(std::move(rows));
    }
    out << "solutions: '+' = at least (search stopped at the limit), '?' = budget hit\n";
    out << "effort: placements tried and options weighed by the full count; placements: legal\n"
           "placements of the groups on their own; dead: share of the first moves (placements\n"
           "that link a group to a fixed tile) that no solution uses\n";
    if (!plot.empty()) {
        std::string why;
        // The plot is written after the loop because it draws all chapters together. A failed
        // write makes the result false, though the table is already out.
        if (!ContentStore::WriteText(plot, DifficultyPlot::Svg(chapters), why)) {
            out << "fault: " << plot.string() << ": " << why << "\n";
            ok = false;
        } else {
            out << "plot: " << plot.string() << "\n";
        }
    }
    return ok;
}
