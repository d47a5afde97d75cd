// The evaluator decides every validation and win check; these are its common shapes.
#include <benchmark/benchmark.h>

#include "board/EquationEvaluator.h"
#include "engine/Log.h"

namespace {

void Evaluate(benchmark::State& state, const char* text) {
    engine::Log::SetMuted(true);
    for (auto _ : state) benchmark::DoNotOptimize(EquationEvaluator::IsTrue(text));
}

BENCHMARK_CAPTURE(Evaluate, short_sum, "12+7=19");
BENCHMARK_CAPTURE(Evaluate, mixed_precedence, "18/3*4-7+2=19");
BENCHMARK_CAPTURE(Evaluate, long_equation, "12/4+3*5-6+18/9*2=16");
BENCHMARK_CAPTURE(Evaluate, division_by_zero, "5/0+1=5");
BENCHMARK_CAPTURE(Evaluate, malformed, "12*=36");

}  // namespace
