// SceneDrawer: draws one frame of the engine with an SDL renderer: the main camera's
// background, the world sprites in sorted order, then the UI. Shared by the backend and the
// render benchmark so both measure the same path. Does not present.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/affine.h"
#include "engine/backend/sdl/art_cache.h"
#include "engine/backend/sdl/geometry_batch.h"
#include "engine/backend/sdl/still_picture.h"
#include "engine/backend/sdl/text_cache.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/game_area.h"
#include "engine/render_list.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, const std::string& fontPath);

    // Draws the frame unless it would repeat the last one drawn (`force` draws anyway: the
    // target lost its picture, or a shot needs it). True when it drew. The game goes into
    // `area` (target pixels; none: the whole target) and the rest is filled as dark bands.
    bool Draw(Engine& engine, bool force = true, const SDL_Rect* area = nullptr);

    // The renderer lost its textures (a reset device): images, strings and baked art are made
    // again as they are drawn.
    void TexturesLost();
    // The renderer lost what its target textures held: the still part is drawn again.
    void TargetsLost() { still.Drop(); }
    // Draws every frame's still part as it is, never from the kept picture, from a gathering
    // that walks everything: the reference the kept picture is checked against.
    bool keepStill = true;
    const StillPicture& Still() const { return still; }

    // Times the draw list was gathered: only after something the picture depends on was
    // written, or when the screen changed.
    int64_t Gathered() const { return gathered; }
    // Gathers on every frame anyway and counts the frames whose picture changed although
    // nothing marked a change (a field written around the marks): for tests.
    bool checkMarks = false;
    int64_t UnmarkedChanges() const { return unmarked; }

    int DrawCalls() const { return batch.DrawCalls(); }
    int Triangles() const { return batch.Triangles(); }
    const TextCache& Texts() const { return texts; }
    const TextureCache& Textures() const { return textures; }
    const ArtCache& Art() const { return art; }

private:
    // World units to the game area's pixels through the main camera; false without one.
    bool WorldView(const Engine& engine, const SDL_Rect& game, Affine& view) const;
    void DrawWorld(Engine& engine, const SDL_Rect& game, SDL_Color ground);
    // A frame with nothing to draw: the still part, if it rests unkept, is kept now.
    void KeepStillAtRest(const Engine& engine, const SDL_Rect& game, SDL_Color ground);
    // The still part from the kept picture (drawn into it first when it rested since the
    // last frame but the picture shows something else). False: draw the still part here.
    bool CopyStill(const Affine& view, const SDL_Rect& game, SDL_Color ground);
    size_t StillTriangles() const;
    // The part of the kept picture a change of the still part touched, in its pixels.
    SDL_Rect StillPart(const Affine& view, const SDL_Rect& game, const WorldBox& change) const;
    // Draws that part of the kept picture again; false when it cannot be drawn into.
    bool RedrawStillPart(const Affine& view, const SDL_Rect& part, SDL_Color ground);
    void DrawUI(const Affine& toPixels, float dpiX, float dpiY);
    // A sprite's mesh, or its image, or its baked art (`toPixels`: sprite units to pixels).
    void Draw(const Sprite& sprite, const Affine& toPixels, Rgba tint);
    void DrawText(const UIDrawItem& item, const Affine& toPixels, float dpiX, float dpiY);

    SDL_Renderer* renderer;
    RenderList list;
    RenderList checkList;  // with checkMarks: a gathering that walks everything, to compare
    GeometryBatch batch;
    TextureCache textures;
    TextCache texts;
    ArtCache art;
    StillPicture still;
    // The still signature of the last frame drawn, and whether it differed from the one
    // before: a still part that changes frame after frame (a fade, a hop) is drawn directly.
    uint64_t lastStill = 0;
    bool stillChanged = true;
    uint64_t restTried = 0;  // the still signature last kept (or found not worth it) at rest
    // What the list was gathered from: the engine's picture revision and the screen.
    struct Gathering {
        uint32_t engineTag = 0;  // another engine's revisions count from zero again
        uint64_t revision = 0;
        int width = 0, height = 0;
        SafeInsets safe;
        bool operator==(const Gathering&) const = default;
    };
    Gathering Current(Engine& engine) const;
    void Gather(Engine& engine);

    int64_t frame = 0;
    Gathering gatheredFrom;
    bool listValid = false;
    int64_t gathered = 0;
    int64_t unmarked = 0;
    uint64_t drawnSignature = 0;
    bool drawnOnce = false;
};

}  // namespace engine::sdl
