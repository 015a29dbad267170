// The kept picture: one target texture, made again only when the game area changes size.
#include "engine/backend/sdl/still_picture.h"

#include <string>

#include "engine/debug.h"

namespace engine::sdl {

// Clearing the flag before anything can fail means every early return leaves Holds false, until
// End marks a finished picture.
bool StillPicture::Begin(int width, int height, SDL_Color ground) {
    valid = false;
    // The unsupported flag is not reset anywhere in the class, so after one failure each later
    // Begin stops here and the warning is not logged again.
    if (unsupported || width <= 0 || height <= 0) {
        return false;
    }
    if (!texture || textureWidth != width || textureHeight != height) {
        texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height));
        textureWidth = width;
        textureHeight = height;
        // Copied over the game area as it is: no blending, no filtering.
        if (!texture || SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE) != 0 ||
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest) != 0) {
            Debug::LogWarning(std::string("SdlBackend:: the board is drawn every frame (no ") +
                              "target texture: " + SDL_GetError() + ")");
            texture.reset();
            unsupported = true;
            return false;
        }
    }
    if (SDL_SetRenderTarget(renderer, texture.get()) != 0) {
        Debug::LogWarning(std::string("SdlBackend:: the board is drawn every frame (") +
                          SDL_GetError() + ")");
        texture.reset();
        unsupported = true;
        return false;
    }
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer);
    return true;
}

bool StillPicture::BeginPart(const SDL_Rect& part, SDL_Color ground) {
    if (!valid || !texture || SDL_SetRenderTarget(renderer, texture.get()) != 0) {
        // Also forgetting the picture when the target cannot be set makes Holds fail, so the
        // caller is not left copying a picture that missed this change.
        valid = false;
        return false;
    }
    valid = false;  // until End: a part half drawn shows nothing kept
    SDL_RenderSetClipRect(renderer, &part);
    // Blending is off for the fill so that a ground with alpha below 255 replaces the old pixels
    // instead of mixing with them.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderFillRect(renderer, &part);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    inPart = true;
    return true;
}

void StillPicture::End(uint64_t signature) {
    // Only BeginPart sets a clip, so only a part lifts it, while the texture is still the target.
    if (inPart) {
        SDL_RenderSetClipRect(renderer, nullptr);
        inPart = false;
        ++partRedraws;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    kept = signature;
    keptWidth = textureWidth;
    keptHeight = textureHeight;
    valid = true;
    // Parts count here too: one full drawing and two parts give 3 redraws, 2 of them partial.
    ++redraws;
}

}  // namespace engine::sdl
