// Uses a little of every library its configuration links, so a package missing from the
// install steps fails here, at link or load time, rather than deep in a stage's build.
// Prints what it used; exits non-zero when something does not work.
#include <nlohmann/json.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#if !defined(PROBE_WEB)
#include <curl/curl.h>
#endif
#if defined(PROBE_SDL) || defined(PROBE_WEB)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#endif
#if defined(PROBE_GTEST)
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
#if defined(PROBE_BENCHMARK)
#include <benchmark/benchmark.h>
#endif

namespace {

// Holds the names of the parts that worked, in the order their checks ran; probe_all joins them
// into the summary line.
std::vector<std::string> used;
// Goes from false to true at the first failed check and is not reset, so a later success cannot
// hide an earlier failure. The exit status comes from it.
bool failed = false;

// Records a result and carries on instead of stopping, so one run can name several broken
// libraries. Failures go to stderr at once, successes wait for the summary.
void check(bool ok, const std::string& what) {
    if (ok) {
        used.push_back(what);
    } else {
        std::fprintf(stderr, "probe: %s does not work\n", what.c_str());
        failed = true;
    }
}

void probe_json_and_threads() {
    // With exceptions turned off, a parse error yields a discarded value, which has to be ruled
    // out before the key is read.
    const auto doc = nlohmann::json::parse(R"({"probe": [1, 2, 3]})", nullptr, false);
    check(!doc.is_discarded() && doc["probe"].size() == 3, "JSON");
#if !defined(PROBE_WEB)  // the web build has no threads: its queue carries every result
    std::atomic<int> count{0};
    std::thread worker([&count] { count.fetch_add(1); });
    // Joining before the load makes the expected count of 1 certain rather than a matter of
    // timing.
    worker.join();
    check(count.load() == 1, "threads");
#endif
}

// The engine's text: FreeType and HarfBuzz, and on the desktop one file of each font package
// the chain draws from (the web build fetches its cut fonts beside the page instead).
void probe_text() {
    // Stays null if FreeType cannot start, which the font loop and the final release both test
    // for.
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library) == 0, "FreeType");
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, "Quillory", -1, 0, -1);
    // Shaping needs a direction, and this fills in direction, script and language from the text
    // itself.
    hb_buffer_guess_segment_properties(buffer);
    // The empty face needs no font file and is HarfBuzz's own shared object, so only the font made
    // from it is destroyed here.
    hb_font_t* font = hb_font_create(hb_face_get_empty());
    hb_shape(font, buffer, nullptr, 0);
    // The empty face has no ligatures to join letters, so the 8 letters of the word come out as 8
    // glyphs.
    check(hb_buffer_get_length(buffer) == 8, std::string("HarfBuzz ") + hb_version_string());
    hb_font_destroy(font);
    hb_buffer_destroy(buffer);
#if !defined(PROBE_WEB)
    for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
                             "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                             "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
                             "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}) {
        // Starts as null for each file, so a face that did not open is not released. If FreeType
        // itself failed, each font is reported as failed too, without a call into the library.
        FT_Face face = nullptr;
        check(library && FT_New_Face(library, file, 0, &face) == 0,
              std::string("the font ") + (std::strrchr(file, '/') + 1));
        if (face)
            FT_Done_Face(face);
    }
#endif
    if (library)
        FT_Done_FreeType(library);
}

#if !defined(PROBE_WEB)
// Needs no network: it starts libcurl, makes one handle and looks for "https" in the list of
// protocols the library was built with. That list ends with a null pointer, which stops the loop.
void probe_curl() {
    const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    bool https = false;
    for (const char* const* p = info->protocols; p && *p; ++p) {
        https = https || std::string(*p) == "https";
    }
    // A failed global start leaves the handle null, so the single check below covers both steps;
    // the cleanup call accepts null.
    CURL* easy = started ? curl_easy_init() : nullptr;
    check(easy != nullptr && https, std::string("libcurl ") + info->version + " with https");
    curl_easy_cleanup(easy);
    curl_global_cleanup();
}
#endif

#if defined(PROBE_SDL) || defined(PROBE_WEB)
// A 2 x 1 RGBA image, so SDL_image's PNG decoder runs.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Without the window flag only SDL's event part is started, so the probe also runs on a machine
// with no display.
void probe_sdl(bool window) {
    SDL_version linked;
    // Asks the library loaded at run time for its version, not the headers, and may be called
    // before SDL_Init.
    SDL_GetVersion(&linked);
    check(SDL_Init(window ? SDL_INIT_VIDEO : SDL_INIT_EVENTS) == 0,
          "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor));
    if (window) {
        SDL_Window* shown = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        // The software renderer needs no graphics driver, and the window stays hidden.
        SDL_Renderer* renderer =
            shown ? SDL_CreateRenderer(shown, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        check(renderer != nullptr, std::string("an SDL window on ") + SDL_GetCurrentVideoDriver());
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (shown)
            SDL_DestroyWindow(shown);
    }
    check(TTF_Init() == 0, "SDL_ttf");
#if !defined(PROBE_WEB)
    // The game's faces come from the system's DejaVu package.
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
    // A face that did not open leaves the surface null, so one check covers both opening and
    // drawing.
    SDL_Surface* text =
        font ? TTF_RenderUTF8_Blended(font, "Quillory", {255, 255, 255, 255}) : nullptr;
    check(text != nullptr, "the DejaVu face");
    SDL_FreeSurface(text);
    if (font)
        TTF_CloseFont(font);
#endif
    // IMG_Init returns the set of formats that are ready, hence the mask rather than a test for
    // zero.
    const bool png = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    // The closing 1 hands the memory stream to IMG_Load_RW, which frees it whether or not decoding
    // works.
    SDL_Surface* image = png ? IMG_Load_RW(SDL_RWFromConstMem(kPng, sizeof kPng), 1) : nullptr;
    check(image && image->w == 2 && image->h == 1, "SDL_image with PNG");
    SDL_FreeSurface(image);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}
#endif

#if defined(PROBE_GTEST)
// Uses a GoogleMock matcher inside a GoogleTest case, so both libraries have to link; probe_all
// runs it.
TEST(Probe, GoogleTestAndMockLink) {
    EXPECT_THAT(std::string("probe"), testing::StartsWith("pr"));
}
#endif

// Takes argc by reference because the benchmark and test libraries remove the flags they recognise
// from the argument list. The search for --window comes before them and reads the list as it was
// given.
void probe_all(int& argc, char** argv) {
    bool window = false;
    for (int i = 1; i < argc; ++i)
        window = window || std::string(argv[i]) == "--window";
    (void)window;
    probe_json_and_threads();
    probe_text();
#if !defined(PROBE_WEB)
    probe_curl();
#endif
#if defined(PROBE_SDL) || defined(PROBE_WEB)
    probe_sdl(window);
#endif
#if defined(PROBE_BENCHMARK)
    // No benchmark is run: linking the library and returning from this call is the whole test.
    benchmark::Initialize(&argc, argv);
    check(true, "Google Benchmark");
#endif
#if defined(PROBE_GTEST)
    // Also initialises GoogleTest, so that needs no call of its own.
    testing::InitGoogleMock(&argc, argv);
    check(RUN_ALL_TESTS() == 0, "GoogleTest and GoogleMock");
#endif
    std::string list;
    for (const auto& what : used)
        list += (list.empty() ? "" : ", ") + what;
    std::printf("probe: %s%s\n", failed ? "FAILED; worked: " : "", list.c_str());
}

}  // namespace

#if defined(PROBE_FUZZER)
// The fuzzing runtime supplies main and calls this once before the first input, so the probe runs
// here and a failure ends the process at once.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    probe_all(*argc, *argv);
    if (failed)
        std::exit(1);
    return 0;
}

// Malformed input is the normal case here: with exceptions off it gives a discarded value, and the
// run goes on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)nlohmann::json::parse(data, data + size, nullptr, false);
    return 0;
}
#else
int main(int argc, char** argv) {
    probe_all(argc, argv);
    return failed ? 1 : 0;
}
#endif
