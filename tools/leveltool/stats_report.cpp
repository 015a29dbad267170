// The stats table; see stats_report.h.
#include "stats_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "content_store.h"
#include "core/level/slot_type.h"
#include "puzzle.h"

namespace {

// Short kind tags for the table.
std::string KindTag(SlotType t) {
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

struct Row {
    int32_t level = 0;
    size_t groups = 0;
    size_t tiles = 0;
    size_t movable = 0;
    int64_t solutions = 0;
    bool exact = true;
    int64_t nodes = 0;
};

std::string Format(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

void Summary(int32_t chapter, const std::vector<Row>& rows, std::ostream& out) {
    if (rows.empty()) {
        return;
    }
    out << "chapter " << chapter << " summary (per sixth of the chapter):\n";
    out << "  levels    groups  tiles  movable  solutions(median)  nodes(max)\n";
    const size_t parts = std::min<size_t>(6, rows.size());
    for (size_t p = 0; p < parts; ++p) {
        const size_t a = rows.size() * p / parts;
        const size_t b = rows.size() * (p + 1) / parts;
        double g = 0, t = 0, m = 0;
        std::vector<int64_t> sols;
        int64_t nodes = 0;
        for (size_t i = a; i < b; ++i) {
            g += static_cast<double>(rows[i].groups);
            t += static_cast<double>(rows[i].tiles);
            m += static_cast<double>(rows[i].movable);
            sols.push_back(rows[i].solutions);
            nodes = std::max(nodes, rows[i].nodes);
        }
        std::sort(sols.begin(), sols.end());
        const double n = static_cast<double>(b - a);
        out << Format("  %3d-%-3d   %5.1f  %5.1f  %7.1f  %17lld  %10lld\n", rows[a].level,
                      rows[b - 1].level, g / n, t / n, m / n,
                      static_cast<long long>(sols[sols.size() / 2]), static_cast<long long>(nodes));
    }
    size_t late = 0, few = 0, unique = 0;
    for (size_t i = rows.size() / 2; i < rows.size(); ++i) {
        ++late;
        few += (rows[i].exact && rows[i].solutions <= 3) ? 1 : 0;
        unique += (rows[i].exact && rows[i].solutions == 1) ? 1 : 0;
    }
    out << Format("  second half: %zu levels, %zu with one solution, %zu with at most three\n",
                  late, unique, few);
}

}  // namespace

bool StatsReport::Write(const std::filesystem::path& content, const SolveLimits& limits,
                        std::ostream& out, ChapterTable chapters) {
    bool ok = true;
    for (const ChapterInfo& row : chapters) {
        const int32_t chapter = row.number;
        std::vector<std::string> faults;
        std::vector<ChapterLevel> levels = ContentStore::ReadChapter(content, row, faults);
        std::sort(levels.begin(), levels.end(),
                  [](const ChapterLevel& a, const ChapterLevel& b) { return a.number < b.number; });
        for (const std::string& f : faults) {
            out << "fault: " << f << "\n";
            ok = false;
        }
        out << "chapter " << chapter << "\n";
        out << "level  groups  tiles  movable  solutions     nodes  kinds\n";
        std::vector<Row> rows;
        for (const ChapterLevel& level : levels) {
            Puzzle puzzle;
            std::vector<std::string> why;
            if (!Puzzle::Build(level.data, puzzle, why)) {
                out << Format("%5d  cannot be built: %s\n", level.number, why.front().c_str());
                ok = false;
                continue;
            }
            const SolveResult r = Solver::Solve(puzzle, limits);
            Row row;
            row.level = level.number;
            row.groups = puzzle.Groups().size();
            row.tiles = puzzle.Tiles().size();
            row.movable = puzzle.Tiles().size() - puzzle.FixedTiles().size();
            row.solutions = r.count;
            row.exact = r.Complete();
            row.nodes = r.nodes;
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
            const std::string sol = std::to_string(r.count) + (r.budgetHit    ? "?"
                                                               : r.reachedMax ? "+"
                                                                              : "");
            out << Format("%5d  %6zu  %5zu  %7zu  %9s  %8lld  %s\n", row.level, row.groups,
                          row.tiles, row.movable, sol.c_str(), static_cast<long long>(r.nodes),
                          kindText.c_str());
            rows.push_back(row);
        }
        Summary(chapter, rows, out);
        out << "\n";
    }
    out << "solutions: '+' = at least (search stopped at the limit), '?' = budget hit\n";
    return ok;
}
