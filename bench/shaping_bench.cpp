// Laying a label out (bidi levels, faces, shaping, fitting to its box) against the bare
// baseline, HarfBuzz shaping the same string with the same face on its own. Goal: a text
// cache miss within a few times the bare shaping, so a new string never costs a frame;
// drawing an unchanged text is a cache hit and lays nothing out.
#include <benchmark/benchmark.h>
#include <hb-ot.h>
#include <hb.h>

#include <string>

#include "engine/text/font_chain.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_fit.h"

namespace {

using namespace engine::text;

struct Sample {
    const char* name;
    const char* text;
    bool rtl;
};

const Sample kSamples[] = {
    {"Latin", "Drag the loose group of tiles onto the grid.", false},
    {"Arabic", "اسحب مجموعة المربعات إلى الشبكة", true},
    {"Devanagari", "टाइलों के समूह को ग्रिड पर खींचें", false},
    {"Chinese", "把松散的方块组拖到网格上", false},
};

void BM_LayOut(benchmark::State& state) {
    const Sample& s = kSamples[state.range(0)];
    FontChain fonts;
    ShapedText shaped;
    FittedText fitted;
    for (auto _ : state) {
        Shape(fonts, s.text, false, s.rtl, shaped);
        Fit(shaped, 40, 400, 200, FitPolicy{}, fitted);
        benchmark::DoNotOptimize(fitted.width);
    }
    state.SetLabel(s.name);
}
BENCHMARK(BM_LayOut)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_BareHarfBuzzShape(benchmark::State& state) {
    const Sample& s = kSamples[state.range(0)];
    FontChain fonts;
    ShapedText probe;
    Shape(fonts, s.text, false, s.rtl, probe);  // the face the layout picks for the text
    hb_font_t* font = fonts.Get(probe.items.front().face).hb;
    hb_buffer_t* buf = hb_buffer_create();
    for (auto _ : state) {
        hb_buffer_clear_contents(buf);
        hb_buffer_add_utf8(buf, s.text, -1, 0, -1);
        hb_buffer_guess_segment_properties(buf);
        hb_shape(font, buf, nullptr, 0);
        benchmark::DoNotOptimize(hb_buffer_get_length(buf));
    }
    hb_buffer_destroy(buf);
    state.SetLabel(s.name);
}
BENCHMARK(BM_BareHarfBuzzShape)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
