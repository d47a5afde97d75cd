// One quiz question as the quiz makes it, with the log muted: the time per question, and the
// median, 99.9th percentile and worst of 100,000 questions over seeds as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/BoardGenerator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "modes/QuizQuestions.h"

namespace {

const char* kAssets = EQUAGRID_SOURCE_DIR "/assets";

// The callback uses the static filler, which outlives this function, so the returned object stays
// usable. Every object made here shares that one filler.
QuizQuestions Questions() {
    static const OperatorTable operators = OperatorTable::Load(kAssets);
    static BoardGenerator filler(operators);
    return QuizQuestions([](QuizQuestions::Cells& cells) { return filler.GenerateMissingCells(cells); });
}

void QuizQuestion(benchmark::State& state) {
    engine::Log::SetMuted(true);
    QuizQuestions questions = Questions();
    int seed = 0;
    for (auto _ : state) {
        // Reseeding lies inside the measured loop, so its cost is part of the time per question.
        engine::Random::InitState(seed++);
        benchmark::DoNotOptimize(questions.GetNewEquation());
    }
}

BENCHMARK(QuizQuestion)->Unit(benchmark::kMicrosecond);

// Times each question by itself, which a mean over iterations can't show: a few slow seeds would
// vanish in it.
void QuizQuestionSpread(benchmark::State& state) {
    engine::Log::SetMuted(true);
    QuizQuestions questions = Questions();
    std::vector<double> micros;
    for (auto _ : state) {
        micros.clear();
        for (int seed = 0; seed < 100000; ++seed) {
            // Done before the clock is read, so seeding stays out of the sample.
            engine::Random::InitState(seed);
            auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(questions.GetNewEquation());
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // The counters below pick by position and need ascending order.
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    // Multiplied before dividing to keep the integer result exact: 100000 * 999 / 1000 is index
    // 99900, with 99 samples after it.
    state.counters["p999_us"] = micros[micros.size() * 999 / 1000];
    state.counters["worst_us"] = micros.back();
}

// One round already holds all the samples; further rounds would repeat the same seeds and keep
// only the last set.
BENCHMARK(QuizQuestionSpread)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
