// SdlInput: turns SDL input events into the engine's input feed. Screen positions are pixels of
// the game area with the origin at its bottom-left, y up. Mouse events that SDL makes up from
// touches are dropped, so a press arrives once, on the touch path.
//
// A press that lands on a band beside the game goes nowhere: nothing of the game is there, and
// holding it onto the edge would press whatever button sits at the game's edge under a thumb
// resting on the band. A press that began on the game keeps going when it leaves the area: its
// moves and its release are held onto the area's edge, so a dragged group follows along the
// edge and lets go there (and goes back to its spawn point if it would not rest on screen).
#pragma once

#include <SDL2/SDL.h>

#include <array>

#include "engine/game_area.h"

namespace engine {
class Engine;
class InputState;
}  // namespace engine

namespace engine::sdl {

class SdlInput {
public:
    // Feeds one event; events that are not input are ignored. `area` is the game's part of a
    // window of windowWidth x windowHeight pixels.
    void Handle(const SDL_Event& event, Engine& engine, const GameArea& area, int windowWidth,
                int windowHeight);

private:
    static constexpr int kMaxFingers = 10;
    // A small engine finger id for an SDL finger, or -1 (a new one is assigned when `add`).
    // A slot is free again once the engine has let go of its touch: an end can reach the
    // engine a frame after the finger lifted.
    int FingerSlot(SDL_FingerID id, bool add, const InputState& in);

    std::array<SDL_FingerID, kMaxFingers> fingerIds{};
    std::array<bool, kMaxFingers> fingerUsed{};
    // Mouse buttons (left, right, middle) pressed on a band: their release is dropped too.
    std::array<bool, 3> bandPress{};
};

}  // namespace engine::sdl
