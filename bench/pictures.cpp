// Painting the pictures the game draws in code, as the window's painter threads do: a
// UI kit icon, a visitor's face and a choice level's answer picture, each painted only
// inside its shapes' boxes.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/render/ShapePicture.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/choice/PixelArt.h"

namespace {

using namespace gw::sdf;

// An icon of five layers at the UI kit's size.
void BM_PaintUiKitIcon(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    const glm::vec4 ink{0.16f, 0.18f, 0.24f, 1.0f}, fill{1.0f, 0.8f, 0.2f, 1.0f};
    for (auto _ : state) {
        Picture icon(128);
        icon.Fill(Circle({0.0f, 0.0f}, 0.95f), ink)
            .Fill(Circle({0.0f, 0.0f}, 0.85f), fill)
            .Fill(Box({0.0f, 0.0f}, {0.12f, 0.5f}), ink)
            .Fill(Circle({-0.3f, 0.3f}, 0.1f), glm::vec4(1.0f))
            .Fill(Box({0.0f, -0.6f}, {0.5f, 0.08f}), ink);
        benchmark::DoNotOptimize(icon.Make("icon"));
    }
}
BENCHMARK(BM_PaintUiKitIcon)->Unit(benchmark::kMicrosecond);

// A visitor's face: eyes, shines and a mouth on a picture wider than tall.
void BM_PaintFace(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    const glm::vec4 ink{0.1f, 0.1f, 0.12f, 1.0f};
    for (auto _ : state) {
        Picture face(256, 128);
        for (float x : {-0.4f, 0.4f})
            face.Fill(Circle({x, 0.2f}, 0.18f), ink)
                .Fill(Circle({x + 0.05f, 0.26f}, 0.05f), glm::vec4(1.0f));
        face.Fill(Box({0.0f, -0.45f}, {0.3f, 0.05f}), ink);
        benchmark::DoNotOptimize(face.Make("face"));
    }
}
BENCHMARK(BM_PaintFace)->Unit(benchmark::kMicrosecond);

// An answer picture: a card and a dozen small inked shapes.
void BM_PaintAnswerPicture(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    for (auto _ : state) {
        pixelart::Picture p(192);
        p.Fill(Box({0.0f, -0.04f}, {0.94f, 0.9f}, 0.22f), {0.0f, 0.0f, 0.0f, 0.25f});
        p.Inked(Box({0.0f, 0.02f}, {0.9f, 0.9f}, 0.2f), {1.0f, 0.9f, 0.8f, 1.0f}, 0.05f);
        for (int i = 0; i < 12; ++i) {
            const float x = -0.6f + 0.11f * static_cast<float>(i);
            p.Inked(Circle({x, 0.3f}, 0.08f), {0.9f, 0.3f, 0.2f, 1.0f});
        }
        benchmark::DoNotOptimize(p.Make("answer"));
    }
}
BENCHMARK(BM_PaintAnswerPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
