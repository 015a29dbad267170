// The automation `board` state.
#include "core/board/board_automation.h"

#include <nlohmann/json.hpp>

#include "core/board/board_base.h"
#include "core/board/tile_base.h"
#include "core/board/tile_group.h"
#include "engine/camera.h"
#include "engine/game_object.h"

namespace {

// Builds a JSON snapshot of a board by reading it: one object per live tile, one per live group,
// and the group held by the keyboard. The main camera is looked up once and passed to Positions,
// which writes the world and screen pairs for tiles and groups alike. Ordered JSON keeps the keys
// in the order they are first assigned, so moving an assignment changes the output.
nlohmann::ordered_json Pair(float x, float y) {
    return nlohmann::ordered_json::array({x, y});
}

nlohmann::ordered_json Positions(nlohmann::ordered_json& out, engine::Vec3 world,
                                 const engine::Camera* cam) {
    out["world"] = Pair(world.x, world.y);
    // Without a camera the key is still written, as null, so a reader can rely on it being there.
    if (cam != nullptr) {
        const engine::Vec3 s = cam->WorldToScreenPoint(world);
        out["screen"] = Pair(s.x, s.y);
    } else {
        out["screen"] = nullptr;
    }
    return out;
}

}  // namespace

nlohmann::ordered_json BoardAutomationState(const BoardBase& board) {
    const engine::Camera* cam = engine::Camera::main();
    nlohmann::ordered_json tiles = nlohmann::ordered_json::array();
    for (const auto& ref : board.Tiles) {
        const TileBase* t = ref.Get();
        // Tiles that no longer exist are left out, so an index in this array can differ from the
        // tile's index in board.Tiles.
        if (t == nullptr) {
            continue;
        }
        nlohmann::ordered_json tile;
        tile["type"] = ToString(t->Type());
        tile["group"] = t->Group();
        tile["x"] = t->X();
        tile["y"] = t->Y();
        tile["slot"] = nlohmann::ordered_json::array({t->SlotCoord().x, t->SlotCoord().y});
        tile["needLinkCount"] = t->NeedLinkCount();
        // A tile counts as snapped while it refers to a grid cell.
        tile["snapped"] = static_cast<bool>(t->OverlapGrid);
        Positions(tile, t->transform().position(), cam);
        tiles.push_back(std::move(tile));
    }
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    for (const auto& ref : board.TileGroups) {
        const TileGroup* g = ref.Get();
        if (g == nullptr) {
            continue;
        }
        nlohmann::ordered_json group;
        group["group"] = g->Group;
        Positions(group, g->transform().position(), cam);
        groups.push_back(std::move(group));
    }
    nlohmann::ordered_json out;
    out["name"] = board.gameObject().name();
    out["tiles"] = std::move(tiles);
    out["groups"] = std::move(groups);
    // The group the keyboard holds (outlined), by its number, or null.
    const TileGroup* held = board.KeyHeldGroup();
    out["keyHeld"] = held != nullptr ? nlohmann::ordered_json(held->Group) : nullptr;
    return out;
}
