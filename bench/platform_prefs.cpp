// The preference store: a set of an int and of a 100-character string (each one a
// committed transaction), and a read from the in-memory copy. Sets also report their
// median and 99th percentile, since the game cares about the slow ones.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchDir.h"
#include "engine/platform/SqlitePrefStore.h"

namespace {

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

// pauseMicros: the time between two sets, outside the timing (0: back to back).
template <class SetOne>
void TimeSets(benchmark::State& state, SetOne set, int pauseMicros = 0) {
    BenchDir dir;
    auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        set(*store, i++);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (pauseMicros > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros));
            state.ResumeTiming();
        }
    }
    ReportPercentiles(state, micros);
}

// The game writes a handful of keys over and over (the coin balance, the last time).
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < 64; ++i) k.push_back("key" + std::to_string(i));
        return k;
    }();
    return keys;
}

void BM_SetInt(benchmark::State& state) {
    TimeSets(state, [](gw::PrefStore& s, int i) { s.SetInt(Keys()[i % 64], i); });
}
BENCHMARK(BM_SetInt)->Iterations(20000);

// At the pace of a coin flight (twenty sets a second, here a set every 5 ms). The sets
// that fold the log into the database wait for the disk's syncs: they make the p99.
void BM_SetIntAtGamePace(benchmark::State& state) {
    TimeSets(state, [](gw::PrefStore& s, int i) { s.SetInt(Keys()[i % 64], i); }, 5000);
}
BENCHMARK(BM_SetIntAtGamePace)->Iterations(2000);

void BM_SetString100(benchmark::State& state) {
    TimeSets(state, [](gw::PrefStore& s, int i) {
        static std::string text(100, 'c');
        text[i % 100] = static_cast<char>('a' + i % 26);
        s.SetString(Keys()[i % 64], text);
    });
}
BENCHMARK(BM_SetString100)->Iterations(20000);

// The first set after the game opens its store (the log was just cut to nothing).
void BM_FirstSetAfterOpen(benchmark::State& state) {
    BenchDir dir;
    {
        auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
        for (int i = 0; i < 64; ++i) store->SetInt(Keys()[i], i);
    }
    for (auto _ : state) {
        auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
        auto start = std::chrono::steady_clock::now();
        store->SetInt(Keys()[0], 1);
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_FirstSetAfterOpen)->UseManualTime()->Iterations(200);

// A new player's first start: the store made in an empty folder, beside the floor of
// the same folder given a plain file of the store's size (created, written, closed).
void BM_OpenInAFreshFolder(benchmark::State& state) {
    std::vector<double> storeMs, plainMs;
    for (auto _ : state) {
        BenchDir plain;
        auto start = std::chrono::steady_clock::now();
        if (std::FILE* f = std::fopen(plain.Store().c_str(), "wb")) {
            const std::vector<char> page(8192, 0);
            std::fwrite(page.data(), 1, page.size(), f);
            std::fclose(f);
        }
        auto end = std::chrono::steady_clock::now();
        plainMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());

        BenchDir dir;
        start = std::chrono::steady_clock::now();
        auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
        end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.get());
        storeMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    std::sort(storeMs.begin(), storeMs.end());
    std::sort(plainMs.begin(), plainMs.end());
    const double store = storeMs[storeMs.size() / 2], floor = plainMs[plainMs.size() / 2];
    state.counters["open_median_ms"] = store;
    state.counters["plain_file_ms"] = floor;
    state.counters["open_x_plain_file"] = floor > 0.0 ? store / floor : 0.0;
}
BENCHMARK(BM_OpenInAFreshFolder)->UseManualTime()->Iterations(51);

void BM_GetInt(benchmark::State& state) {
    BenchDir dir;
    auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
    for (int i = 0; i < 64; ++i) store->SetInt(Keys()[i], i);
    const std::string key = "bestStar12";
    store->SetInt(key, 3);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, 0));
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    BenchDir dir;
    auto store = gw::SqlitePrefStore::Open(dir.Store()).store;
    for (int i = 0; i < 64; ++i) store->SetInt(Keys()[i], i);
    const std::string key = "coinKey";
    store->SetString(key, "123456789012345678901234567890");
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString(key, "0"));
}
BENCHMARK(BM_GetString);

}  // namespace
