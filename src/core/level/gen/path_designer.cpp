// The path designer; see path_designer.h.
#include "core/level/gen/path_designer.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/level/gen/design_size.h"
#include "core/level/gen/level_sketch.h"

namespace {

using Cells = std::vector<LatticePoint>;

constexpr uint64_t kKeepHeading = ChanceOf(0.45);

bool Touches(LatticePoint a, LatticePoint b) {
    return (a.u - b.u == 1 || b.u - a.u == 1) && (a.v - b.v == 1 || b.v - a.v == 1);
}

// A clean walk of `length` cells inside the box, touching no cell of `avoid`. The first path
// starts in the leftmost column and the last one ends the level at the rightmost, so that the
// level is as wide as its box and the view (which follows the width) holds its rows and groups.
std::optional<Cells> Walk(const LevelSketch& box, int32_t length, const Cells& avoid, bool fromLeft,
                          bool toRight, int32_t width, RandomSource& rng) {
    Cells all;
    for (LatticePoint p : box.BoxCells()) {
        if (!fromLeft || p.u <= 1) {
            all.push_back(p);
        }
    }
    for (int tries = 0; tries < 60; ++tries) {
        LatticePoint start = rng.Pick(all);
        auto freeOf = [&](LatticePoint p, const Cells& path) {
            for (LatticePoint a : avoid) {
                if (a == p || Touches(a, p)) {
                    return false;
                }
            }
            for (size_t i = 0; i < path.size(); ++i) {
                if (path[i] == p || (Touches(path[i], p) && i + 1 != path.size())) {
                    return false;
                }
            }
            return true;
        };
        if (!freeOf(start, {})) {
            continue;
        }
        Cells path{start};
        int32_t heading = rng.Int(0, 3);
        while (static_cast<int32_t>(path.size()) < length) {
            const auto next = LevelSketch::Neighbours(path.back());
            std::vector<int32_t> ok;
            for (int32_t d = 0; d < 4; ++d) {
                if (box.InBox(next[d]) && freeOf(next[d], path)) {
                    ok.push_back(d);
                }
            }
            if (ok.empty()) {
                break;
            }
            // Keep the heading now and then, so that paths have straight stretches.
            const bool keep =
                std::find(ok.begin(), ok.end(), heading) != ok.end() && rng.Chance(kKeepHeading);
            heading = keep ? heading : rng.Pick(ok);
            path.push_back(next[heading]);
        }
        int32_t right = 0;
        for (LatticePoint p : path) {
            right = std::max(right, p.u);
        }
        for (LatticePoint p : avoid) {
            right = std::max(right, p.u);
        }
        if (static_cast<int32_t>(path.size()) == length && (!toRight || right >= 2 * width - 3)) {
            return path;
        }
    }
    return std::nullopt;
}

// Cuts `n` cells into `pieces` runs, each at least one cell, as even as chance allows.
std::vector<int32_t> Cut(int32_t n, int32_t pieces, RandomSource& rng) {
    std::vector<int32_t> sizes(static_cast<size_t>(pieces), 1);
    for (int32_t left = n - pieces; left > 0; --left) {
        // Grow one of the smaller runs, so that no group is far larger than the rest.
        int32_t smallest = *std::min_element(sizes.begin(), sizes.end());
        std::vector<size_t> pick;
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] <= smallest + 1) {
                pick.push_back(i);
            }
        }
        ++sizes[rng.Pick(pick)];
    }
    return sizes;
}

struct PathPlan {
    int32_t movable = 0;
    int32_t points = 0;
    int32_t groups = 0;
};

}  // namespace

std::optional<LevelData> PathDesigner::Draw(const LevelRecipe& r, int32_t chapter,
                                            RandomSource& rng) {
    const int32_t totalCells = r.tiles + r.points + 2 * r.starts;
    // Longer groups need a larger view, and the view follows the level's width.
    const int32_t longest = (r.tiles + r.groups - 1) / r.groups;
    int32_t width = r.width > 0
                        ? r.width
                        : std::max(DesignSize::WidthFor(totalCells), std::min(9, 2 * longest - 2));

    // Split tiles, waypoints and groups between the paths; each stretch between two fixed
    // cells needs a group of its own.
    std::vector<PathPlan> plans(static_cast<size_t>(r.starts));
    for (int32_t i = 0; i < r.points; ++i) {
        ++plans[static_cast<size_t>(i % r.starts)].points;
    }
    int32_t groupsLeft = r.groups;
    for (PathPlan& p : plans) {
        p.groups = p.points + 1;
        groupsLeft -= p.groups;
    }
    for (int32_t i = 0; groupsLeft > 0; --groupsLeft, ++i) {
        ++plans[static_cast<size_t>(i % r.starts)].groups;
    }
    int32_t tilesLeft = r.tiles;
    for (size_t i = 0; i < plans.size(); ++i) {
        plans[i].movable = i + 1 == plans.size() ? tilesLeft : r.tiles * plans[i].groups / r.groups;
        tilesLeft -= plans[i].movable;
        if (plans[i].movable < plans[i].groups) {
            return std::nullopt;
        }
    }

    // The paths span the box, so short ones need a narrow box.
    int32_t reach = 0;
    for (const PathPlan& p : plans) {
        reach += p.movable + p.points + 2;
    }
    width = std::min(width, (reach + 2) / 2);
    const int32_t rows = std::min(r.rows > 0 ? r.rows : 99, DesignSize::RowsFor(width));
    LevelSketch sketch(width, rows);
    Cells used;
    int32_t group = 0;
    int32_t colour = rng.Int(0, 3);
    std::vector<Cells> paths;
    std::vector<std::vector<bool>> movableAt;
    for (size_t k = 0; k < plans.size(); ++k) {
        const PathPlan& plan = plans[k];
        const int32_t length = plan.movable + plan.points + 2;
        std::optional<Cells> path =
            Walk(sketch, length, used, k == 0, k + 1 == plans.size(), width, rng);
        if (!path) {
            return std::nullopt;
        }
        // Even groups along the path; waypoints sit in some of the gaps between them.
        const int32_t inner = length - 2 - plan.points;
        const std::vector<int32_t> pieces = Cut(inner, plan.groups, rng);
        std::vector<int32_t> gaps;
        for (int32_t i = 0; i + 1 < plan.groups; ++i) {
            gaps.push_back(i);
        }
        rng.Shuffle(gaps);
        std::vector<bool> pointAfter(static_cast<size_t>(plan.groups), false);
        for (int32_t i = 0; i < plan.points; ++i) {
            pointAfter[static_cast<size_t>(gaps[static_cast<size_t>(i)])] = true;
        }
        const Cells& p = *path;
        sketch.AddFixed(k == 0 ? SlotType::BEGIN : SlotType::BEGIN_SUB, p.front());
        sketch.AddFixed(k == 0 ? SlotType::SLOT_END : SlotType::SLOT_END_SUB, p.back());
        std::vector<bool> movable(p.size(), false);
        size_t at = 1;
        for (size_t g = 0; g < pieces.size(); ++g) {
            ++group;
            colour = (colour + rng.Int(1, 3)) % 4;
            for (int32_t i = 0; i < pieces[g]; ++i, ++at) {
                sketch.AddTile(group, kGroupColors[colour], p[at]);
                movable[at] = true;
            }
            if (pointAfter[g]) {
                sketch.AddFixed(SlotType::SLOT_POINT, p[at]);
                ++at;
            }
        }
        used.insert(used.end(), p.begin(), p.end());
        paths.push_back(p);
        movableAt.push_back(std::move(movable));
    }

    // Rivers: a line across a straight stretch of a path, under a bridge tile.
    for (int32_t i = 0; i < r.rivers; ++i) {
        std::vector<std::pair<size_t, size_t>> straight;
        for (size_t k = 0; k < paths.size(); ++k) {
            for (size_t j = 1; j + 1 < paths[k].size(); ++j) {
                const LatticePoint a = paths[k][j - 1], b = paths[k][j], c = paths[k][j + 1];
                if (movableAt[k][j] && !sketch.IsRiverCell(b) && b.u - a.u == c.u - b.u &&
                    b.v - a.v == c.v - b.v) {
                    straight.emplace_back(k, j);
                }
            }
        }
        if (straight.empty()) {
            return std::nullopt;
        }
        const auto [k, j] = rng.Pick(straight);
        const LatticePoint a = paths[k][j - 1], b = paths[k][j];
        // Across the path: the diagonal the path does not run along.
        const int32_t du = b.u - a.u, dv = -(b.v - a.v);
        sketch.SetKind(b, SlotType::SLOT_BRIDGE_V);
        sketch.AddRiver(b);
        for (int32_t side : {1, -1}) {
            const int32_t reach = rng.Int(1, 2);
            for (int32_t step = 1; step <= reach; ++step) {
                const LatticePoint q{b.u + side * step * du, b.v + side * step * dv};
                if (!sketch.InBox(q) || sketch.Taken(q) || sketch.IsRiverCell(q)) {
                    break;
                }
                sketch.AddRiver(q);
            }
        }
    }

    // Spikes beside the path block the shortcuts; trees stand anywhere free.
    Cells beside;
    for (LatticePoint c : sketch.BoxCells()) {
        if (sketch.Taken(c) || sketch.IsRiverCell(c)) {
            continue;
        }
        for (LatticePoint p : used) {
            if (Touches(p, c) || (p.v == c.v && (p.u - c.u == 2 || c.u - p.u == 2))) {
                beside.push_back(c);
                break;
            }
        }
    }
    rng.Shuffle(beside);
    const SlotType spikes[] = {SlotType::SLOT_SPIKE_1, SlotType::SLOT_SPIKE_2};
    for (int32_t i = 0; i < r.spikes && i < static_cast<int32_t>(beside.size()); ++i) {
        sketch.AddObstacle(spikes[rng.Int(0, 1)], beside[static_cast<size_t>(i)]);
    }
    Cells open;
    for (LatticePoint c : sketch.BoxCells()) {
        if (!sketch.Taken(c) && !sketch.IsRiverCell(c)) {
            open.push_back(c);
        }
    }
    rng.Shuffle(open);
    const SlotType trees[] = {SlotType::SLOT_DECO_TREE_1, SlotType::SLOT_DECO_TREE_2};
    for (int32_t i = 0; i < r.trees && i < static_cast<int32_t>(open.size()); ++i) {
        sketch.AddObstacle(trees[rng.Int(0, 1)], open[static_cast<size_t>(i)]);
    }
    const bool tutorial = r.l <= 6 && r.l != 4;
    return sketch.ToLevel(chapter, r.l, tutorial ? 1 : 0);
}
