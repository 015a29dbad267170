// StillPicture: the kept picture of the scene's still part (the background and the world
// items of the still layers) in a target texture the size of the game area. While only the
// layers above it change, a frame copies it instead of drawing the board's cells and tiles
// again. Renderers without target textures, or a texture that cannot be made, keep nothing
// and the drawer draws the still part as before.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine::sdl {

class StillPicture {
public:
    explicit StillPicture(SDL_Renderer* renderer) : renderer(renderer) {}

    // Whether the kept picture shows the still part of `signature` at this size.
    bool Holds(uint64_t signature, int width, int height) const {
        return valid && signature == kept && width == keptWidth && height == keptHeight;
    }
    // Makes the kept texture the render target (made or remade at this size), cleared to
    // `ground`; false when the renderer cannot draw into one. The caller draws the still part,
    // flushes, then calls End.
    bool Begin(int width, int height, SDL_Color ground);
    // Makes the kept texture the render target again with only `part` open to drawing and
    // cleared to `ground`: the caller draws what lies there. False when nothing is kept to
    // draw into.
    bool BeginPart(const SDL_Rect& part, SDL_Color ground);
    // Back to the window or surface; the picture now shows `signature`.
    void End(uint64_t signature);
    // The picture, unchanged, shows `signature` too (a change wholly off the picture); false
    // when nothing is kept.
    bool Keep(uint64_t signature) {
        if (!valid) {
            return false;
        }
        kept = signature;
        return true;
    }
    // Forgets the picture (its texture lost, or what it showed can no longer be trusted).
    void Drop() { valid = false; }
    // The texture is gone with the renderer's textures: made again when next needed.
    void Lost() {
        valid = false;
        texture.reset();
    }
    SDL_Texture* Texture() const { return texture.get(); }
    // Times the picture was drawn, and how many of those only in part: for tests and
    // benchmarks.
    int64_t Redraws() const { return redraws; }
    int64_t PartRedraws() const { return partRedraws; }

private:
    SDL_Renderer* renderer;
    TexturePtr texture;
    int textureWidth = 0, textureHeight = 0;
    uint64_t kept = 0;
    int keptWidth = 0, keptHeight = 0;
    bool valid = false;
    bool unsupported = false;
    int64_t redraws = 0;
    int64_t partRedraws = 0;
    bool inPart = false;
};

}  // namespace engine::sdl
