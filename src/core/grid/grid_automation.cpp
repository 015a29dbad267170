// `cell X Y` -> {"ok":true,"exists":true,"world":[x,y],"screen":[x,y]} for a live cell's
// centre, {"ok":true,"exists":false} when the coordinate has none (trimmed, off the grid, or
// no grid in this scene). Screen positions use the main camera, as every other answer does.
#include "core/grid/grid_automation.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/grid/grid_controller.h"
#include "core/grid/virtual_grid.h"
#include "engine/camera.h"

namespace {

std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

nlohmann::ordered_json CellAnswer(const std::vector<std::string>& args) {
    const std::optional<int32_t> x = args.size() == 2 ? ParseInt(args[0]) : std::nullopt;
    const std::optional<int32_t> y = args.size() == 2 ? ParseInt(args[1]) : std::nullopt;
    if (!x || !y) {
        return engine::Automation::Error("cell takes X Y grid coordinates (integers)");
    }
    GridController* grid = GridController::Instance();
    VirtualGrid* cell = grid ? grid->GetGrid(*x, *y) : nullptr;
    if (!cell) {
        return {{"ok", true}, {"exists", false}};
    }
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        return engine::Automation::Error("no main camera to place the cell on the screen");
    }
    const engine::Vec3 world{cell->Center.x, cell->Center.y, 0};
    const engine::Vec3 screen = cam->WorldToScreenPoint(world);
    return {{"ok", true},
            {"exists", true},
            {"world", {world.x, world.y}},
            {"screen", {screen.x, screen.y}}};
}

}  // namespace

void RegisterGridAutomation(engine::Automation& automation) {
    automation.AddCommand("cell", CellAnswer);
}
