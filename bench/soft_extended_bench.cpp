// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87, per operation, over 1024 operands
// of everyday magnitudes (the values calculators see). Each figure is the time
// of one operation; the ratio of a Soft line to its Hard line is the cost.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>

#include "frame/numbers/soft_extended.h"

namespace {

using calc::SoftExtended;

constexpr std::size_t kCount = 1024;

template <typename T>
struct Operands {
    std::array<T, kCount> a{};
    std::array<T, kCount> b{};
};

template <typename T>
Operands<T> MakeOperands() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> magnitude(-6, 9);
    Operands<T> o;
    for (std::size_t i = 0; i < kCount; ++i) {
        o.a[i] = static_cast<T>(std::pow(10.0, magnitude(random)));
        o.b[i] = static_cast<T>(std::pow(10.0, magnitude(random)));
    }
    return o;
}

template <typename T, typename Op>
void Binary(benchmark::State& state, Op op) {
    const Operands<T> o = MakeOperands<T>();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            T r = op(o.a[i], o.b[i]);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kCount));
}

template <typename T>
void BM_Add(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x + y; }); }
template <typename T>
void BM_Sub(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x - y; }); }
template <typename T>
void BM_Mul(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x * y; }); }
template <typename T>
void BM_Div(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x / y; }); }
template <typename T>
void BM_Less(benchmark::State& s) { Binary<T>(s, [](T x, T y) { return x < y ? x : y; }); }
template <typename T>
void BM_ToDouble(benchmark::State& s) { Binary<T>(s, [](T x, T) { return static_cast<T>(static_cast<double>(x)); }); }
template <typename T>
void BM_ToSingle(benchmark::State& s) { Binary<T>(s, [](T x, T) { return static_cast<T>(static_cast<float>(x)); }); }
template <typename T>
void BM_ToInt64(benchmark::State& s) { Binary<T>(s, [](T x, T) { return static_cast<T>(static_cast<std::int64_t>(x)); }); }

// One step of a battle row's inner loop: shots = trunc(time / reload), then
// shots x damage rounded to single and summed in double.
template <typename T>
void BM_ShotStep(benchmark::State& s) {
    Binary<T>(s, [](T time, T reload) {
        const auto shots = static_cast<std::int64_t>(time / reload);
        const auto damage = static_cast<float>(static_cast<T>(shots) * static_cast<T>(0.75F));
        return static_cast<T>(static_cast<double>(static_cast<T>(damage) + static_cast<T>(1.5)));
    });
}

#define CALC_BOTH(name)                          \
    BENCHMARK_TEMPLATE(name, long double)->Name(#name "/Hard"); \
    BENCHMARK_TEMPLATE(name, SoftExtended)->Name(#name "/Soft")

CALC_BOTH(BM_Add);
CALC_BOTH(BM_Sub);
CALC_BOTH(BM_Mul);
CALC_BOTH(BM_Div);
CALC_BOTH(BM_Less);
CALC_BOTH(BM_ToDouble);
CALC_BOTH(BM_ToSingle);
CALC_BOTH(BM_ToInt64);
CALC_BOTH(BM_ShotStep);

}  // namespace

BENCHMARK_MAIN();
