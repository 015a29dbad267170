// SdlInput: turns SDL input events into the engine's input feed. Screen positions are window
// pixels with the origin at the bottom-left, y up. Mouse events that SDL makes up from touches
// are dropped, so a press arrives once, on the touch path.
#pragma once

#include <SDL2/SDL.h>

#include <array>

namespace engine {
class Engine;
class InputState;
}  // namespace engine

namespace engine::sdl {

class SdlInput {
public:
    // Feeds one event; events that are not input are ignored.
    void Handle(const SDL_Event& event, Engine& engine, int windowWidth, int windowHeight);

private:
    static constexpr int kMaxFingers = 10;
    // A small engine finger id for an SDL finger, or -1 (a new one is assigned when `add`).
    // A slot is free again once the engine has let go of its touch: an end can reach the
    // engine a frame after the finger lifted.
    int FingerSlot(SDL_FingerID id, bool add, const InputState& in);

    std::array<SDL_FingerID, kMaxFingers> fingerIds{};
    std::array<bool, kMaxFingers> fingerUsed{};
};

}  // namespace engine::sdl
