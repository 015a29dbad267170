// Baking. The art is drawn onto a transparent target, where blending leaves premultiplied
// colour, read back once and un-premultiplied into an ordinary blended static texture. Every
// renderer draws that alike, and static textures draw cheaper than render targets on
// software GL; the software renderer has no premultiplied blend mode at all. Baked white,
// the tint goes on the quad: an rgb tint commutes with the blending, and an alpha fade fades
// the composite as one picture.
#include "engine/backend/sdl/art_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/debug.h"

namespace engine::sdl {
namespace {

constexpr float kFarPixels = 1 << 20;
// Room around the mesh for its fringe (pushed out a pixel, further at sharp corners).
constexpr int kBakeMargin = 3;

// A float's bits, to key on exact values (the web build's library has no std::bit_cast).
uint32_t Bits(float v) {
    uint32_t out = 0;
    static_assert(sizeof out == sizeof v);
    std::memcpy(&out, &v, sizeof out);
    return out;
}

Vec2 MeshReach(const Sprite& s) {
    return {s.reach.x > 0 ? s.reach.x : s.size.x / 2, s.reach.y > 0 ? s.reach.y : s.size.y / 2};
}

// Layers blended onto a transparent target hold premultiplied colour.
void Unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] =
                a == 0 ? 0 : static_cast<uint8_t>(std::min(255, (rgba[i + c] * 255 + a / 2) / a));
        }
    }
}

}  // namespace

size_t ArtCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.sprite * 0x9E3779B97F4A7C15ull;
    for (uint32_t v : {k.scaleX, k.scaleY, k.phaseX, k.phaseY}) {
        h = (h ^ v) * 0x100000001B3ull;
    }
    return static_cast<size_t>(h ^ (h >> 29));
}

ArtCache::ArtCache(SDL_Renderer* r, size_t maxBytes) : renderer(r), maxBytes(maxBytes) {
    SDL_RendererInfo info{};
    canBake = r && SDL_RenderTargetSupported(r) && SDL_GetRendererInfo(r, &info) == 0;
    maxSide = info.max_texture_width > 0 ? std::min(info.max_texture_width, 4096) : 4096;
    if (info.max_texture_height > 0) {
        maxSide = std::min(maxSide, info.max_texture_height);
    }
}

void ArtCache::BeginFrame(int64_t f) {
    frame = f;
    pending.clear();
    seenLast.swap(seenNow);
    seenNow.clear();
}

bool ArtCache::SeenBefore(const Key& key) const {
    return std::find(seenLast.begin(), seenLast.end(), key) != seenLast.end();
}

bool ArtCache::Place(const Sprite& s, const Affine& m, Placement& out) const {
    if (!canBake || s.id == 0 || s.texture || s.indices.size() < 3 * kMinTriangles) {
        return false;
    }
    // Rotated, sheared or collapsed art draws right only as a mesh; out-of-range or NaN
    // positions are left to it too.
    if (m.b != 0 || m.c != 0 || !(std::fabs(m.a) > 0) || !(std::fabs(m.d) > 0) ||
        !(std::fabs(m.tx) < kFarPixels) || !(std::fabs(m.ty) < kFarPixels)) {
        return false;
    }
    const float wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
    out.pixelX = static_cast<int>(wholeX);
    out.pixelY = static_cast<int>(wholeY);
    out.phaseX = m.tx - wholeX;  // exact on screen; left of it within an ulp
    out.phaseY = m.ty - wholeY;
    out.key = {s.id, Bits(m.a), Bits(m.d), Bits(out.phaseX), Bits(out.phaseY)};
    return true;
}

void ArtCache::Draw(const Sprite& sprite, const Affine& m, Rgba tint, GeometryBatch& batch) {
    Placement place;
    if (!Place(sprite, m, place)) {
        batch.AddMesh(sprite, m, tint, nullptr);
        return;
    }
    const auto it = entries.find(place.key);
    if (it == entries.end()) {
        if (pending.size() < kMaxBakesPerFrame && SeenBefore(place.key)) {
            pending.push_back({&sprite, m, place});
        }
        seenNow.push_back(place.key);  // a bake put off or refused is tried again
        batch.AddMesh(sprite, m, tint, nullptr);
        return;
    }
    Entry* const entry = &it->second;
    entry->lastUsed = frame;
    const float x0 = static_cast<float>(place.pixelX - entry->originX);
    const float y0 = static_cast<float>(place.pixelY - entry->originY);
    const float x1 = x0 + static_cast<float>(entry->width);
    const float y1 = y0 + static_cast<float>(entry->height);
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    batch.AddQuad(corners, kUv, tint, entry->texture.get());
}

void ArtCache::BakePending(GeometryBatch& batch) {
    for (const PendingBake& p : pending) {
        if (!entries.contains(p.place.key)) {  // the same art twice in a frame bakes once
            Bake(*p.sprite, p.toPixels, p.place, batch);
        }
    }
    pending.clear();
}

void ArtCache::Bake(const Sprite& sprite, const Affine& m, const Placement& place,
                    GeometryBatch& batch) {
    const Vec2 reach = MeshReach(sprite);
    Entry entry;
    entry.originX = static_cast<int>(std::ceil(reach.x * std::fabs(m.a))) + kBakeMargin;
    entry.originY = static_cast<int>(std::ceil(reach.y * std::fabs(m.d))) + kBakeMargin;
    entry.width = 2 * entry.originX + 1;
    entry.height = 2 * entry.originY + 1;
    const size_t size = entry.Bytes();
    // Art too large for a texture, or for the budget with room for others, stays a mesh.
    if (entry.width > maxSide || entry.height > maxSide || size > maxBytes / 4 || !MakeRoom(size)) {
        return;
    }
    if (!Render(sprite, m, place, entry, batch)) {
        canBake = false;
        Debug::LogWarning(std::string("SdlBackend:: vector art cannot be baked: ") +
                          SDL_GetError());
        return;
    }
    entry.lastUsed = frame;
    bytes += size;
    entries.insert_or_assign(place.key, std::move(entry));
}

bool ArtCache::Render(const Sprite& sprite, const Affine& m, const Placement& place, Entry& entry,
                      GeometryBatch& batch) {
    batch.Flush();  // what is batched so far belongs to the current target
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);

    const int w = entry.width, h = entry.height;
    const Affine at{m.a,
                    0,
                    0,
                    m.d,
                    static_cast<float>(entry.originX) + place.phaseX,
                    static_cast<float>(entry.originY) + place.phaseY,
                    0};
    TexturePtr canvas(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
    bool ok = canvas && SDL_SetRenderTarget(renderer, canvas.get()) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // untextured meshes use it
        batch.AddMesh(sprite, at, {1, 1, 1, 1}, nullptr);
        batch.Flush();
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                  w * 4) == 0;
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    if (!ok) {
        return false;
    }
    Unpremultiply(pixels);
    entry.texture.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    return entry.texture &&
           SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(), w * 4) == 0 &&
           SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND) == 0 &&
           SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeNearest) == 0;
}

bool ArtCache::MakeRoom(size_t needed) {
    while (bytes + needed > maxBytes) {
        auto oldest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->second.lastUsed < frame &&
                (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        if (oldest == entries.end()) {
            return false;  // everything held is on screen now
        }
        bytes -= oldest->second.Bytes();
        entries.erase(oldest);
    }
    return true;
}

void ArtCache::Sweep(int64_t f, int64_t maxIdleFrames) {
    std::erase_if(entries, [&](const auto& kv) {
        if (f - kv.second.lastUsed <= maxIdleFrames) {
            return false;
        }
        bytes -= kv.second.Bytes();
        return true;
    });
}

void ArtCache::Clear() {
    entries.clear();
    bytes = 0;
    seenNow.clear();
    seenLast.clear();
    pending.clear();
}

}  // namespace engine::sdl
