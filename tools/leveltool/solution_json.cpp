// JSON of a search result; see solution_json.h.
#include "solution_json.h"

#include <nlohmann/json.hpp>

// Turns a search result into indented JSON text whose keys stay in the order they are set here.
// Totals go in first; the kept boards are then built from the inside out, tiles into a group,
// groups into a solution, solutions into the list.
std::string SolutionJson::Write(const SolveResult& result) {
    nlohmann::ordered_json j;
    // Can exceed the length of `solutions`, because the search stores the first boards and merely
    // counts the rest.
    j["count"] = result.count;
    j["complete"] = result.Complete();
    j["budget_hit"] = result.budgetHit;
    j["nodes"] = result.nodes;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Solution& s : result.solutions) {
        nlohmann::ordered_json groups = nlohmann::ordered_json::array();
        for (const GroupPlacement& g : s.groups) {
            nlohmann::ordered_json o;
            o["g"] = g.group;
            // The step in half-cell columns and rows, and as a world offset.
            o["du"] = g.step.du;
            o["dv"] = g.step.dv;
            const GridPoint w = WorldOffsetOf(g.step);
            o["world"] = {w.x, w.y};
            nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
            for (GridCoord c : g.coords) {
                tiles.push_back({{"x", c.x}, {"y", c.y}});
            }
            o["tiles"] = std::move(tiles);
            groups.push_back(std::move(o));
        }
        list.push_back({{"groups", std::move(groups)}});
    }
    j["solutions"] = std::move(list);
    return j.dump(2);
}
