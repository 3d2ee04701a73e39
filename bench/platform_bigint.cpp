// Coin amounts: decimal text of an 80-digit amount (every balance change saves it),
// parsing it back, and adding a reward to it.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/BigInt.h"

namespace {

const std::string kEightyDigits =
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890";

void BM_ToString80Digits(benchmark::State& state) {
    const gw::BigInt amount = *gw::BigInt::Parse(kEightyDigits);
    for (auto _ : state) benchmark::DoNotOptimize(amount.ToString());
}
BENCHMARK(BM_ToString80Digits);

void BM_Parse80Digits(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gw::BigInt::Parse(kEightyDigits));
}
BENCHMARK(BM_Parse80Digits);

void BM_AddReward(benchmark::State& state) {
    gw::BigInt amount = *gw::BigInt::Parse(kEightyDigits);
    for (auto _ : state) {
        amount += 25;
        benchmark::DoNotOptimize(amount);
    }
}
BENCHMARK(BM_AddReward);

}  // namespace
