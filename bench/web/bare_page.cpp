// The bare baseline of the web build's speed: an Emscripten SDL page that opens the same two
// font faces (packed the same way) and the same audio device as the game, draws a line of
// text and the same number of coloured triangles in the same number of SDL_RenderGeometry
// calls as a frame of the game (?triangles=N&calls=M in its address), in a canvas sized by
// the same CSS, and reports its first frame and per-frame work the way the game's page does.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace {

// clang-format off
EM_JS(int, bare_param, (const char* name, int fallback), {
    const v = new URLSearchParams(location.search).get(UTF8ToString(name));
    return v === null ? fallback : (parseInt(v, 10) || fallback);
});
EM_JS(void, bare_mark, (const char* name), { Module.bareMark(UTF8ToString(name)); });
EM_JS(void, bare_work, (double ms), { Module.bareWork(ms); });
// clang-format on

struct Bare {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int triangles = 0;
    int calls = 1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* text = nullptr;
    SDL_Rect textBox{};
    bool marked = false;
    Uint32 frame = 0;
};

void Tick(void* handle) {
    Bare& b = *static_cast<Bare*>(handle);
    const double start = emscripten_get_now();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
    }
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(b.renderer, &w, &h);
    SDL_SetRenderDrawColor(b.renderer, 20, 24, 32, 255);
    SDL_RenderClear(b.renderer);
    const int quads = std::max(b.triangles / 2, 1);
    const int side = 1 + static_cast<int>(SDL_sqrt(static_cast<double>(quads)));
    const float cw = static_cast<float>(w) / side, ch = static_cast<float>(h) / side;
    const int perCall = (quads + b.calls - 1) / b.calls;
    for (int q = 0; q < quads; q += perCall) {
        b.vertices.clear();
        b.indices.clear();
        for (int i = q; i < std::min(quads, q + perCall); ++i) {
            const float x = (i % side) * cw, y = (i / side) * ch;
            const Uint8 shade = static_cast<Uint8>((i * 37 + b.frame) & 0xFF);
            const SDL_Color c{shade, static_cast<Uint8>(255 - shade), 160, 255};
            const int base = static_cast<int>(b.vertices.size());
            b.vertices.push_back({{x, y}, c, {0, 0}});
            b.vertices.push_back({{x + cw * 0.9f, y}, c, {1, 0}});
            b.vertices.push_back({{x + cw * 0.9f, y + ch * 0.9f}, c, {1, 1}});
            b.vertices.push_back({{x, y + ch * 0.9f}, c, {0, 1}});
            for (int k : {0, 1, 2, 0, 2, 3}) {
                b.indices.push_back(base + k);
            }
        }
        SDL_RenderGeometry(b.renderer, nullptr, b.vertices.data(),
                           static_cast<int>(b.vertices.size()), b.indices.data(),
                           static_cast<int>(b.indices.size()));
    }
    if (b.text != nullptr) {
        SDL_RenderCopy(b.renderer, b.text, nullptr, &b.textBox);
    }
    SDL_RenderPresent(b.renderer);
    ++b.frame;
    if (!b.marked) {
        b.marked = true;
        bare_mark("firstFrame");
    }
    bare_work(emscripten_get_now() - start);
}

void SilentAudio(void*, Uint8* stream, int length) {
    SDL_memset(stream, 0, static_cast<size_t>(length));
}

// The game's device: 48 kHz float stereo, 1024 frames a call.
void OpenAudio() {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SilentAudio;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    }
}

// Both faces at the game's opening size; the regular one draws a line once.
void OpenFonts(Bare& b) {
    if (TTF_Init() != 0) {
        return;
    }
    TTF_Font* regular = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
    TTF_Font* bold = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32);
    if (regular == nullptr || bold == nullptr) {
        return;
    }
    SDL_Surface* line = TTF_RenderUTF8_Blended(regular, "Quillory", SDL_Color{240, 240, 240, 255});
    if (line != nullptr) {
        b.text = SDL_CreateTextureFromSurface(b.renderer, line);
        b.textBox = {16, 16, line->w, line->h};
        SDL_FreeSurface(line);
    }
}

}  // namespace

int main() {
    auto* b = new Bare();  // lives as long as the page
    b->triangles = bare_param("triangles", 400);
    b->calls = std::max(bare_param("calls", 4), 1);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        return 1;
    }
    b->window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    b->renderer = SDL_CreateRenderer(b->window, -1, SDL_RENDERER_ACCELERATED);
    if (!b->window || !b->renderer) {
        return 1;
    }
    OpenFonts(*b);
    OpenAudio();
    emscripten_set_main_loop_arg(Tick, b, 0, false);
    return 0;
}
