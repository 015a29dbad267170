// bare_sdl: the least a program can do to show the game's play screen, for the game to be
// measured against. It starts as the game starts (video, a window and its renderer, audio,
// game controllers, SDL_ttf and a font), draws the play screen's visible cells (faces and
// outlines, as `render_bench --cells_out=FILE` wrote them) with one SDL_RenderGeometry call
// and one line of text, presents, prints "ready", then answers commands on standard input,
// one line each:
//   frames N    draws and presents N frames back to back ("frames N seconds S p99_cpu_ms P
//               worst_cpu_ms W": the CPU time of the frames, every thread of the process
//               counted, at the 99th percentile and of the costliest)
//   idle S      a 60 Hz event loop for S seconds that draws and presents only when the
//               window asks to be repainted ("idle frames F drawn D seconds S")
//   rss         the peak resident memory ("rss KIB")
//   quit        ends the program (so does the end of input)
//   bare_sdl [--cells FILE] [--window WxH]
//   bare_sdl --version   prints SDL's version and ends: a bare SDL program's start and exit
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "peak_rss.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// "v X Y R G B A" and "t I J K" lines; anything else, or an index out of range, is refused.
bool ReadMesh(const std::string& file, Mesh& mesh) {
    std::ifstream in(file);
    if (!in) {
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        std::istringstream is(line);
        std::string kind;
        is >> kind;
        if (kind == "v") {
            float x = 0, y = 0;
            int r = 0, g = 0, b = 0, a = 0;
            if (!(is >> x >> y >> r >> g >> b >> a)) {
                return false;
            }
            const auto byte = [](int v) {
                return static_cast<Uint8>(v < 0 ? 0 : v > 255 ? 255 : v);
            };
            mesh.vertices.push_back({{x, y}, {byte(r), byte(g), byte(b), byte(a)}, {0, 0}});
        } else if (kind == "t") {
            int i[3] = {0, 0, 0};
            if (!(is >> i[0] >> i[1] >> i[2])) {
                return false;
            }
            for (int k : i) {
                if (k < 0 || k >= static_cast<int>(mesh.vertices.size())) {
                    return false;
                }
                mesh.indices.push_back(k);
            }
        } else if (!kind.empty()) {
            return false;
        }
    }
    return true;
}

class Bare {
public:
    bool Start(int width, int height) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_VIDEO) != 0) {
            return Fail("SDL_Init");
        }
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            return Fail("SDL_CreateWindow");
        }
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) {
            return Fail("SDL_CreateRenderer");
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{}, have{};
            want.freq = 48000;  // the game's mixing rate
            want.format = AUDIO_F32SYS;
            want.channels = 2;
            want.samples = 1024;
            audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (audio != 0) {
                SDL_PauseAudioDevice(audio, 0);
            }
        }
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (TTF_Init() != 0) {
            return Fail("TTF_Init");
        }
        font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 40);
        if (font) {
            SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Level 1", {255, 255, 255, 255});
            if (text) {
                label = SDL_CreateTextureFromSurface(renderer, text);
                labelRect = {(width - text->w) / 2, height / 12, text->w, text->h};
                SDL_FreeSurface(text);
            }
        }
        return true;
    }

    void Stop() {
        if (label) {
            SDL_DestroyTexture(label);
        }
        if (font) {
            TTF_CloseFont(font);
        }
        TTF_Quit();
        if (audio != 0) {
            SDL_CloseAudioDevice(audio);
        }
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    void Draw() {
        SDL_SetRenderDrawColor(renderer, 26, 26, 26, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, nullptr, mesh.vertices.data(),
                           static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                           static_cast<int>(mesh.indices.size()));
        if (label) {
            SDL_RenderCopy(renderer, label, nullptr, &labelRect);
        }
        SDL_RenderPresent(renderer);
    }

    // True when the window asks for its picture again.
    bool PollRepaint(bool& open) {
        bool repaint = false;
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            if (e.type == SDL_QUIT) {
                open = false;
            } else if (e.type == SDL_WINDOWEVENT &&
                       (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                repaint = true;
            }
        }
        return repaint;
    }

    void Frames(long n) {
        const auto start = Clock::now();
        std::vector<double> cpu;
        cpu.reserve(static_cast<size_t>(n));
        bool open = true;
        for (long i = 0; i < n && open; ++i) {
            const double before = CpuSeconds();
            PollRepaint(open);
            Draw();
            cpu.push_back((CpuSeconds() - before) * 1000);
        }
        std::sort(cpu.begin(), cpu.end());
        // Nearest rank, as the game's profile summary takes it.
        auto at = [&](double fraction) {
            if (cpu.empty()) {
                return 0.0;
            }
            const auto rank =
                static_cast<size_t>(fraction * static_cast<double>(cpu.size() - 1) + 0.5);
            return cpu[std::min(rank, cpu.size() - 1)];
        };
        std::printf("frames %ld seconds %.4f p99_cpu_ms %.3f worst_cpu_ms %.3f\n", n,
                    Seconds(start), at(0.99), at(1.0));
    }

    void Idle(double seconds) {
        const auto start = Clock::now();
        const auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        auto next = start;
        long frames = 0, drawn = 0;
        bool open = true;
        while (open && Seconds(start) < seconds) {
            if (PollRepaint(open)) {
                Draw();
                ++drawn;
            }
            ++frames;
            next += frame;
            std::this_thread::sleep_until(next);
        }
        std::printf("idle frames %ld drawn %ld seconds %.4f\n", frames, drawn, Seconds(start));
    }

    Mesh mesh;

private:
    // As the game's frame profile counts a frame: the whole process, a GL driver's threads too.
    static double CpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    static double Seconds(Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }
    static bool Fail(const char* what) {
        std::fprintf(stderr, "bare_sdl: %s: %s\n", what, SDL_GetError());
        return false;
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_AudioDeviceID audio = 0;
    TTF_Font* font = nullptr;
    SDL_Texture* label = nullptr;
    SDL_Rect labelRect{};
};

}  // namespace

int main(int argc, char** argv) {
    std::string cells;
    int width = 540, height = 960;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--version") {
            SDL_version linked;
            SDL_GetVersion(&linked);
            std::printf("bare_sdl SDL %d.%d.%d\n", linked.major, linked.minor, linked.patch);
            return 0;
        }
        if (a == "--cells" && i + 1 < argc) {
            cells = argv[++i];
        } else if (a == "--window" && i + 1 < argc &&
                   std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width > 0 &&
                   height > 0) {
        } else {
            std::fprintf(stderr, "usage: bare_sdl [--cells FILE] [--window WxH]\n");
            return 2;
        }
    }
    Bare bare;
    if (!cells.empty() && !ReadMesh(cells, bare.mesh)) {
        std::fprintf(stderr, "bare_sdl: cannot read the cells in %s\n", cells.c_str());
        return 1;
    }
    if (!bare.Start(width, height)) {
        bare.Stop();
        return 1;
    }
    bare.Draw();
    std::printf("ready triangles %zu\n", bare.mesh.indices.size() / 3);
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream is(line);
        std::string cmd;
        is >> cmd;
        if (cmd == "quit") {
            break;
        }
        long n = 0;
        double s = 0;
        if (cmd == "frames" && is >> n && n >= 0) {
            bare.Frames(n);
        } else if (cmd == "idle" && is >> s && s >= 0) {
            bare.Idle(s);
        } else if (cmd == "rss") {
            std::printf("rss %ld\n", bench::PeakRssKiB());
        } else {
            std::printf("error %s\n", line.c_str());
        }
        std::fflush(stdout);
    }
    bare.Stop();
    return 0;
}
