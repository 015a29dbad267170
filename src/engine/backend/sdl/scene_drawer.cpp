// Frame drawing. World and UI both end in renderer pixels with y down: the camera maps world
// units (y up) and the UI maps window pixels (y up, origin bottom-left) through the drawable
// scale, so a high-DPI window draws sharp while scripts and touches keep window pixels.
#include "engine/backend/sdl/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/graphic.h"
#include "engine/text/text_settings.h"

namespace engine::sdl {
namespace {

constexpr int64_t kSweepEvery = 60;
// A still part of fewer triangles draws for less than the copy of a whole game area costs
// (a menu's few sprites); a board's cells are thousands.
constexpr size_t kMinStillTriangles = 1024;
// How far past a change the kept picture is drawn again, in pixels: anti-aliased edges reach
// a pixel out.
constexpr float kPartFringe = 2;
constexpr int64_t kMaxIdleFrames = 180;
// The bands beside a game narrower than its window: black, as the web page draws them.
constexpr SDL_Color kBand{0, 0, 0, 0xFF};

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Vec2 Map(const Affine& m, float x, float y) {
    return m.Apply({x, y, 0}).xy();
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* r, const std::string& fontPath)
    : renderer(r), textures(r), texts(r, fontPath), art(r), still(r) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SceneDrawer::TexturesLost() {
    textures.Clear();
    texts.Clear();
    art.Clear();
    still.Lost();
}

SceneDrawer::Gathering SceneDrawer::Current(Engine& engine) const {
    return {engine.Registry().Tag(), engine.PictureRevision(), engine.screenWidth,
            engine.screenHeight, engine.safeArea};
}

void SceneDrawer::Gather(Engine& engine) {
    list.keepSubtrees = keepStill;  // the reference walks everything and keeps nothing
    list.Build(engine);
    gatheredFrom = Current(engine);
    listValid = true;
    ++gathered;
}

bool SceneDrawer::Draw(Engine& engine, bool force, const SDL_Rect* area) {
    // Nothing written since the last gathering: the list and its signature still hold, and
    // the frame costs neither a walk of the scene nor a digest.
    if (!listValid || !(Current(engine) == gatheredFrom)) {
        Gather(engine);
    }
    if (checkMarks) {
        // Against a gathering that walks everything: a change nothing marked, or one marked
        // on another object than the one it touched, shows as a difference.
        checkList.keepSubtrees = false;
        checkList.Build(engine);
        if (checkList.Signature() != list.Signature()) {
            ++unmarked;
            Debug::LogError("The picture changed without a mark.");
        }
    }
    int targetWidth = 0, targetHeight = 0;
    SDL_GetRendererOutputSize(renderer, &targetWidth, &targetHeight);
    const SDL_Rect game = area ? *area : SDL_Rect{0, 0, targetWidth, targetHeight};
    const Camera* cam = Camera::main();
    const Rgba bg = cam ? cam->backgroundColor.get() : Rgba{0, 0, 0, 1};
    // The alpha only shows on a target that keeps one; windows and the game's surface do not.
    const SDL_Color ground{ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), ToByte(bg.a)};
    if (!force && drawnOnce && list.Signature() == drawnSignature) {
        KeepStillAtRest(engine, game, ground);
        return false;
    }
    drawnSignature = list.Signature();
    drawnOnce = true;
    const bool banded =
        game.x != 0 || game.y != 0 || game.w != targetWidth || game.h != targetHeight;
    const SDL_Color clear = banded ? kBand : ground;
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer);
    // Everything below draws relative to the game area.
    SDL_RenderSetViewport(renderer, &game);
    const int width = game.w, height = game.h;
    if (banded) {
        const SDL_Rect whole{0, 0, width, height};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
        SDL_RenderFillRect(renderer, &whole);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    batch.Begin(renderer);
    art.BeginFrame(frame);
    const float sw = static_cast<float>(std::max(engine.screenWidth, 1));
    const float sh = static_cast<float>(std::max(engine.screenHeight, 1));
    const float dpiX = static_cast<float>(width) / sw, dpiY = static_cast<float>(height) / sh;
    DrawWorld(engine, game, ground);
    DrawUI({dpiX, 0, 0, -dpiY, 0, static_cast<float>(height), 0}, dpiX, dpiY);
    batch.Flush();
    // Art baked now draws from its texture from the next frame on, within a shade of its mesh;
    // a kept picture keeps the look it was drawn with rather than be drawn again for a shade.
    art.BakePending(batch);
    SDL_RenderSetViewport(renderer, nullptr);

    if (++frame % kSweepEvery == 0) {
        textures.Sweep(frame, kMaxIdleFrames);
        texts.Sweep(frame, kMaxIdleFrames);
        art.Sweep(frame, kMaxIdleFrames);
    }
    return true;
}

bool SceneDrawer::WorldView(const Engine& engine, const SDL_Rect& game, Affine& view) const {
    const Camera* cam = Camera::main();
    if (!cam || cam->orthographicSize <= 0 || engine.screenHeight <= 0) {
        return false;
    }
    const float sw = static_cast<float>(std::max(engine.screenWidth, 1));
    const float sh = static_cast<float>(engine.screenHeight);
    const float dpiX = static_cast<float>(game.w) / sw, dpiY = static_cast<float>(game.h) / sh;
    // The camera's view fills its own part of the screen (the safe area); what lies beyond it
    // still draws, so the background runs on under a notch.
    const Rect r = cam->pixelRect();
    const float halfH = cam->orthographicSize;
    const float halfW = halfH * cam->aspect();
    const Vec3 c = cam->transform().position();
    const float kx = dpiX * r.width / (2 * halfW), ky = dpiY * r.height / (2 * halfH);
    const float mx = dpiX * (r.x + r.width / 2);
    const float my = static_cast<float>(game.h) - dpiY * (r.y + r.height / 2);
    // World y runs up, pixel rows run down.
    view = {kx, 0, 0, -ky, mx - c.x * kx, my + c.y * ky, 0};
    return true;
}

void SceneDrawer::DrawWorld(Engine& engine, const SDL_Rect& game, SDL_Color ground) {
    Affine view;
    if (!WorldView(engine, game, view)) {
        return;
    }
    if (!CopyStill(view, game, ground)) {
        for (const WorldDrawItem& item : list.StillWorld()) {
            Draw(*item.sprite, view * item.world, item.color);
        }
    }
    for (const WorldDrawItem& item : list.LiveWorld()) {
        Draw(*item.sprite, view * item.world, item.color);
    }
}

void SceneDrawer::KeepStillAtRest(const Engine& engine, const SDL_Rect& game, SDL_Color ground) {
    // A board that came to rest was last drawn directly (it was animating): its picture is
    // made once, between frames, so the pick that ends the rest draws only its own part.
    const uint64_t signature = list.StillSignature();
    if (!keepStill || signature == restTried || list.StillWorld().empty()) {
        return;
    }
    restTried = signature;
    Affine view;
    if (still.Holds(signature, game.w, game.h) || StillTriangles() < kMinStillTriangles ||
        !WorldView(engine, game, view)) {
        return;
    }
    batch.Begin(renderer);
    if (still.Begin(game.w, game.h, ground)) {
        for (const WorldDrawItem& item : list.StillWorld()) {
            Draw(*item.sprite, view * item.world, item.color);
        }
        batch.Flush();
        still.End(signature);
    }
}

size_t SceneDrawer::StillTriangles() const {
    size_t triangles = 0;
    for (const WorldDrawItem& item : list.StillWorld()) {
        triangles += item.sprite->texture ? 2 : item.sprite->indices.size() / 3;
    }
    return triangles;
}

bool SceneDrawer::CopyStill(const Affine& view, const SDL_Rect& game, SDL_Color ground) {
    // A change after a frame at rest (a pick, a drop) is kept at once, betting it rests; a
    // part that changed in the frame before too is animating and draws directly until it rests,
    // unless the change is local and the picture shows the part as it was just before.
    const uint64_t signature = list.StillSignature();
    const bool changed = signature != lastStill;
    const bool animating = changed && stillChanged;
    lastStill = signature;
    stillChanged = changed;
    if (!keepStill || list.StillWorld().empty()) {
        return false;
    }
    if (!still.Holds(signature, game.w, game.h)) {
        const bool local = list.StillChange().has_value() &&
                           still.Holds(list.PreviousStillSignature(), game.w, game.h);
        const SDL_Rect part = local ? StillPart(view, game, *list.StillChange()) : SDL_Rect{};
        // A change over most of a picture that changes every frame (a fade) draws directly:
        // drawing it into the picture and copying that would cost more.
        const bool most = 2LL * part.w * part.h > 1LL * game.w * game.h;
        if (local && !(animating && most)) {
            batch.Flush();
            const bool drawn = RedrawStillPart(view, part, ground);
            SDL_RenderSetViewport(renderer, &game);
            if (!drawn) {
                return false;
            }
        } else if (animating || StillTriangles() < kMinStillTriangles) {
            return false;  // a kept picture would be stale next frame, or the part is cheap
        } else {
            batch.Flush();  // what is batched so far belongs to the window
            const bool begun = still.Begin(game.w, game.h, ground);
            if (begun) {
                for (const WorldDrawItem& item : list.StillWorld()) {
                    Draw(*item.sprite, view * item.world, item.color);
                }
                batch.Flush();
                still.End(signature);
            }
            SDL_RenderSetViewport(renderer, &game);  // a change of target resets it
            if (!begun) {
                return false;
            }
        }
    }
    const auto w = static_cast<float>(game.w), h = static_cast<float>(game.h);
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.AddQuad(corners, kUv, {1, 1, 1, 1}, still.Texture());
    return true;
}

SDL_Rect SceneDrawer::StillPart(const Affine& view, const SDL_Rect& game,
                                const WorldBox& change) const {
    // The changed box in the picture's pixels, a fringe wider: anti-aliased edges reach a
    // pixel out. Empty when nothing that changed lies on the picture.
    const Vec3 a = view.Apply({change.min.x, change.min.y, 0});
    const Vec3 b = view.Apply({change.max.x, change.max.y, 0});
    const float x0 = std::max(0.0f, std::floor(std::min(a.x, b.x) - kPartFringe));
    const float y0 = std::max(0.0f, std::floor(std::min(a.y, b.y) - kPartFringe));
    const float x1 =
        std::min(static_cast<float>(game.w), std::ceil(std::max(a.x, b.x) + kPartFringe));
    const float y1 =
        std::min(static_cast<float>(game.h), std::ceil(std::max(a.y, b.y) + kPartFringe));
    if (!(x0 < x1 && y0 < y1)) {
        return {0, 0, 0, 0};
    }
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

bool SceneDrawer::RedrawStillPart(const Affine& view, const SDL_Rect& part, SDL_Color ground) {
    if (part.w <= 0 || part.h <= 0) {
        // Nothing that changed lies on the picture: it shows the new part already.
        return still.Keep(list.StillSignature());
    }
    if (!still.BeginPart(part, ground)) {
        return false;
    }
    // What reaches into the part, in world units: the items there draw again, in order.
    const Affine toWorld = view.Inverse();
    const auto x0 = static_cast<float>(part.x) - kPartFringe;
    const auto y0 = static_cast<float>(part.y) - kPartFringe;
    const auto x1 = static_cast<float>(part.x + part.w) + kPartFringe;
    const auto y1 = static_cast<float>(part.y + part.h) + kPartFringe;
    const Vec3 p = toWorld.Apply({x0, y0, 0});
    const Vec3 q = toWorld.Apply({x1, y1, 0});
    const float minX = std::min(p.x, q.x), maxX = std::max(p.x, q.x);
    const float minY = std::min(p.y, q.y), maxY = std::max(p.y, q.y);
    for (const WorldDrawItem& item : list.StillWorld()) {
        const float cx = item.world.tx, cy = item.world.ty;
        if (cx + item.extent.x >= minX && cx - item.extent.x <= maxX &&
            cy + item.extent.y >= minY && cy - item.extent.y <= maxY) {
            Draw(*item.sprite, view * item.world, item.color);
        }
    }
    batch.Flush();
    still.End(list.StillSignature());
    return true;
}

void SceneDrawer::DrawUI(const Affine& toPixels, float dpiX, float dpiY) {
    static constexpr Vec2 kNoUv[4] = {};
    for (const UIDrawItem& item : list.UI()) {
        const Affine m = toPixels * item.toScreen;
        const Rect& r = item.local;
        switch (item.kind) {
            case UIDrawKind::Rect: {
                const Vec2 corners[4] = {Map(m, r.x, r.y), Map(m, r.x + r.width, r.y),
                                         Map(m, r.x + r.width, r.y + r.height),
                                         Map(m, r.x, r.y + r.height)};
                batch.AddQuad(corners, kNoUv, item.color, nullptr);
                break;
            }
            case UIDrawKind::Sprite: {
                const Vec2 size = item.sprite->size;
                if (size.x <= 0 || size.y <= 0) {
                    break;
                }
                float kx = r.width / size.x, ky = r.height / size.y;
                if (item.preserveAspect) {
                    kx = ky = std::min(kx, ky);
                }
                const Vec2 centre = r.Center();
                Draw(*item.sprite, m * Affine{kx, 0, 0, ky, centre.x, centre.y, 0}, item.color);
                break;
            }
            case UIDrawKind::Text:
                DrawText(item, m, dpiX, dpiY);
                break;
        }
    }
}

void SceneDrawer::Draw(const Sprite& sprite, const Affine& toPixels, Rgba tint) {
    if (sprite.texture) {
        batch.AddMesh(sprite, toPixels, tint, textures.Get(sprite.texture, frame));
    } else {
        art.Draw(sprite, toPixels, tint, batch);  // from a texture once the art rests
    }
}

void SceneDrawer::DrawText(const UIDrawItem& item, const Affine& m, float dpiX, float dpiY) {
    const Text& text = *item.text;
    const float pxPerUnitX = item.pixelsPerUnit * dpiX, pxPerUnitY = item.pixelsPerUnit * dpiY;
    if (pxPerUnitX <= 0 || pxPerUnitY <= 0) {
        return;
    }
    // Rasterised at the layout size; a scaled element scales the quad, so a window that
    // animates its scale reuses one texture instead of rendering a new one every frame.
    const text::TextSettings& settings = text::Settings();
    const TextAnchor anchor = text::EffectiveAnchor(text.alignment, settings.RightToLeft());
    const int pixelSize = static_cast<int>(std::lround(item.fontSize * pxPerUnitY));
    const Rect& r = item.local;
    const int boxWidth = static_cast<int>(r.width * pxPerUnitX);
    const int boxHeight = static_cast<int>(r.height * pxPerUnitY);
    const TextTexture* tt = texts.Get(text.text.get(), pixelSize, boxWidth, boxHeight, text.bold,
                                      settings, text::AlignOf(anchor), text.fit, frame);
    if (!tt) {
        return;
    }
    const Rect placed = text::Place(r, anchor, static_cast<float>(tt->width),
                                    static_cast<float>(tt->height), pxPerUnitX, pxPerUnitY);
    const float x0 = placed.x, y0 = placed.y, tw = placed.width, th = placed.height;
    Vec2 corners[4] = {Map(m, x0, y0 + th), Map(m, x0 + tw, y0 + th), Map(m, x0 + tw, y0),
                       Map(m, x0, y0)};
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        // Axis-aligned: land texels on pixels so glyphs stay crisp.
        const Vec2 snap{std::round(corners[0].x) - corners[0].x,
                        std::round(corners[0].y) - corners[0].y};
        for (Vec2& p : corners) {
            p = p + snap;
        }
    }
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.AddQuad(corners, kUv, item.color, tt->texture.get());
}

}  // namespace engine::sdl
