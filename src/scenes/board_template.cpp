// Board template builder.
#include "scenes/board_template.h"

#include "assets/finger_art.h"
#include "core/board/board_base.h"
#include "core/level/play_screen.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "flow/puzzle_links.h"
#include "scenes/finger_template.h"
#include "scenes/tile_template.h"

namespace scenes {

std::shared_ptr<const BoardArt> MakeBoardArt() {
    auto art = std::make_shared<BoardArt>();
    art->tile = MakeTileArt();
    // The camera's closest view on the 1920-pixel-high reference screen.
    constexpr float kFingerPixelsPerUnit = 1920 / (2 * play_screen::kCameraMinSize);
    // The orthographic size is half the view's height, so twice that size spans the 1920 pixels; a
    // size of 5 would give 192 pixels per unit.
    art->finger = MakeFingerSprite(kFingerPixelsPerUnit);
    return art;
}

BoardBase* MakeBoard(std::shared_ptr<const BoardArt> art) {
    engine::Engine* e = engine::Engine::Current();
    if (e == nullptr || art == nullptr) {
        return nullptr;
    }
    // The batch holds back Awake until EndBuild, so the board wakes with its templates and links
    // set. The null checks return before it opens, which keeps the pair balanced.
    e->BeginBuild();
    engine::GameObject* obj = engine::GameObject::Create("Board");
    auto* board = obj->AddComponent<BoardBase>();
    // Each lambda holds a share of the art, so it outlives the caller's own pointer.
    board->tileTemplate = [art] { return MakeTile(art->tile); };
    board->fingerTemplate = [art] { return MakeFinger(art->finger); };
    LinkBoard(*board);
    e->EndBuild();
    return board;
}

}  // namespace scenes
