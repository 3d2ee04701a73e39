// Painting the pictures the game draws in code, as the window's painter threads do: a
// UI kit icon, a visitor's face and a choice level's answer picture, each painted only
// inside its shapes' boxes.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/render/ShapePicture.h"
#include "engine/ui/PaintedSprite.h"
#include "game/content/choice/PixelArt.h"

namespace {

using namespace gw::sdf;

// An icon of five layers at the UI kit's size.
Picture UiKitIcon() {
    const glm::vec4 ink{0.16f, 0.18f, 0.24f, 1.0f}, fill{1.0f, 0.8f, 0.2f, 1.0f};
    Picture icon(128);
    icon.Fill(Circle({0.0f, 0.0f}, 0.95f), ink)
        .Fill(Circle({0.0f, 0.0f}, 0.85f), fill)
        .Fill(Box({0.0f, 0.0f}, {0.12f, 0.5f}), ink)
        .Fill(Circle({-0.3f, 0.3f}, 0.1f), glm::vec4(1.0f))
        .Fill(Box({0.0f, -0.6f}, {0.5f, 0.08f}), ink);
    return icon;
}

void BM_PaintUiKitIcon(benchmark::State& state) {
    gw::SetPainting(gw::Painting::AtOnce);
    for (auto _ : state) benchmark::DoNotOptimize(UiKitIcon().Make("icon"));
}
BENCHMARK(BM_PaintUiKitIcon)->Unit(benchmark::kMicrosecond);

// The same icon read from a baked file, as a window takes it at its first draw, beside
// painting it in the same run.
void BM_ReadBakedIconBesidePaintingIt(benchmark::State& state) {
    const Picture icon = UiKitIcon();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("gw-bench-sprites-" + std::to_string(getpid())))
            .string();
    gw::SetPainting(gw::Painting::AtOnce);
    const gw::SpriteRef painted = icon.Make("icon");
    gw::SaveBakedSprites(path, {painted.get()});
    gw::UseBakedSprites(path);
    std::vector<double> readUs, paintUs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        gw::SetPainting(gw::Painting::Later);
        gw::SpriteRef read = icon.Make("icon");
        gw::EnsurePainted(*read);
        auto middle = std::chrono::steady_clock::now();
        gw::SetPainting(gw::Painting::AtOnce);
        gw::SpriteRef paint = icon.Make("icon");
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(read->pixels.data());
        benchmark::DoNotOptimize(paint->pixels.data());
        readUs.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
        paintUs.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    }
    gw::StopUsingBakedSprites();
    std::filesystem::remove(path);
    std::sort(readUs.begin(), readUs.end());
    std::sort(paintUs.begin(), paintUs.end());
    const double read = readUs[readUs.size() / 2], paint = paintUs[paintUs.size() / 2];
    state.counters["read_us"] = read;
    state.counters["paint_us"] = paint;
    state.counters["read_x_paint"] = read / paint;
}
BENCHMARK(BM_ReadBakedIconBesidePaintingIt)->Unit(benchmark::kMicrosecond);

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
