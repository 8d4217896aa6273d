// A long translation laid out as a label lays it out: rich-text runs, lines wrapped at 900 units, the glyph quads
// of a look with an outline and an underlay. Latin and CJK text of about 40 KB, and a one-line label for scale.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"

namespace hopline::platform {
namespace {

std::string Repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

void LayOut(benchmark::State& state, const std::shared_ptr<FontAsset>& font, const std::string& text) {
    if (!font) {
        state.SkipWithError("font not found");
        return;
    }
    TextSettings settings;
    settings.font = font.get();
    settings.size = 40;
    settings.wrapWidth = 900;
    FontMaterial look;
    look.outlineWidth = 0.08f;
    look.underlayColor = Color(0, 0, 0, 0.5f);
    std::vector<GlyphQuad> quads;
    for (auto _ : state) {
        const TextBlock block = LayoutText(ParseRichText(text), settings);
        quads.clear();
        BuildGlyphQuads(block, settings, &look, 1.0f, Color(1), quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["quads"] = static_cast<double>(quads.size());
}

void LatinLabel(benchmark::State& state) { LayOut(state, FontAsset::Latin(), "Final lap"); }
void LatinTranslation(benchmark::State& state) {
    LayOut(state, FontAsset::Latin(), Repeated("Run over the <color=#FFD54A>hills</color> and far away. ", 40000));
}
void ChineseTranslation(benchmark::State& state) {
    LayOut(state, FontAsset::Chinese(), Repeated("奖励关卡快速奔跑越过山丘和峡谷，", 40000));
}
// Tags that never close: each one is looked at only as far as a colour can reach.
void UnclosedTags(benchmark::State& state) { LayOut(state, FontAsset::Latin(), Repeated("<color=", 40000)); }
// Every character a different one, as in a long text of many words: each glyph is drawn into the atlas once.
void ChineseOfManyCharacters(benchmark::State& state) {
    std::u32string text;
    for (char32_t c = 0x4E00; text.size() < 13000; ++c) text += c;
    LayOut(state, FontAsset::Chinese(), EncodeUtf8(text));
}

BENCHMARK(LatinLabel)->Unit(benchmark::kMicrosecond);
BENCHMARK(LatinTranslation)->Unit(benchmark::kMillisecond);
BENCHMARK(ChineseTranslation)->Unit(benchmark::kMillisecond);
BENCHMARK(UnclosedTags)->Unit(benchmark::kMillisecond);
BENCHMARK(ChineseOfManyCharacters)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hopline::platform

BENCHMARK_MAIN();
