// Painting the pictures the game draws in code, as the window's painter threads do: a
// UI kit icon and a face (shapes written as distance functions over the whole picture),
// and a choice level's answer picture (shapes that carry their boxes).
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/ui/PaintedSprite.h"
#include "game/content/SpritePaint.h"
#include "game/content/UiKit.h"
#include "game/content/choice/PixelArt.h"

namespace {

float Disc(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float Bar(glm::vec2 p, glm::vec2 centre, glm::vec2 half) {
    const glm::vec2 d = glm::abs(p - centre) - half;
    return glm::length(glm::max(d, glm::vec2(0.0f))) + glm::min(glm::max(d.x, d.y), 0.0f);
}

// An icon of five layers at the UI kit's size.
void BM_PaintUiKitIcon(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    const glm::vec4 ink{0.16f, 0.18f, 0.24f, 1.0f}, fill{1.0f, 0.8f, 0.2f, 1.0f};
    const std::vector<uikit::Layer> layers = {
        {[](glm::vec2 p) { return Disc(p, {0.0f, 0.0f}, 0.95f); }, ink},
        {[](glm::vec2 p) { return Disc(p, {0.0f, 0.0f}, 0.85f); }, fill},
        {[](glm::vec2 p) { return Bar(p, {0.0f, 0.0f}, {0.12f, 0.5f}); }, ink},
        {[](glm::vec2 p) { return Disc(p, {-0.3f, 0.3f}, 0.1f); }, glm::vec4(1.0f)},
        {[](glm::vec2 p) { return Bar(p, {0.0f, -0.6f}, {0.5f, 0.08f}); }, ink},
    };
    for (auto _ : state) benchmark::DoNotOptimize(uikit::Paint("icon", 128, layers));
}
BENCHMARK(BM_PaintUiKitIcon)->Unit(benchmark::kMicrosecond);

// A visitor's face: eyes, shines and a mouth on a picture wider than tall.
void BM_PaintFace(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    const glm::vec4 ink{0.1f, 0.1f, 0.12f, 1.0f};
    std::vector<paint::Layer> layers;
    for (float x : {-0.4f, 0.4f}) {
        layers.push_back({[x](glm::vec2 p) { return Disc(p, {x, 0.2f}, 0.18f); }, ink});
        layers.push_back({[x](glm::vec2 p) { return Disc(p, {x + 0.05f, 0.26f}, 0.05f); },
                          glm::vec4(1.0f)});
    }
    layers.push_back({[](glm::vec2 p) { return Bar(p, {0.0f, -0.45f}, {0.3f, 0.05f}); }, ink});
    for (auto _ : state) benchmark::DoNotOptimize(paint::Paint("face", 256, 128, layers));
}
BENCHMARK(BM_PaintFace)->Unit(benchmark::kMicrosecond);

// An answer picture: a card and a dozen small inked shapes.
void BM_PaintAnswerPicture(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    for (auto _ : state) {
        pixelart::Picture p(192);
        p.Fill(pixelart::Box({0.0f, -0.04f}, {0.94f, 0.9f}, 0.22f), {0.0f, 0.0f, 0.0f, 0.25f});
        p.Inked(pixelart::Box({0.0f, 0.02f}, {0.9f, 0.9f}, 0.2f), {1.0f, 0.9f, 0.8f, 1.0f}, 0.05f);
        for (int i = 0; i < 12; ++i) {
            const float x = -0.6f + 0.11f * static_cast<float>(i);
            p.Inked(pixelart::Circle({x, 0.3f}, 0.08f), {0.9f, 0.3f, 0.2f, 1.0f});
        }
        benchmark::DoNotOptimize(p.Make("answer"));
    }
}
BENCHMARK(BM_PaintAnswerPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
