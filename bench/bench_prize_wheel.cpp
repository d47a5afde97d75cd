// The prize wheel's disc picture, drawn once per renderer when the wheel of fortune first shows:
// the shipped pieces at the size the disc is drawn at.
#include <benchmark/benchmark.h>

#include "core/Assets.h"
#include "platform/PrizeWheel.h"
#include "progression/WheelOfFortuneData.h"

namespace {

void BM_PrizeWheelDisc(benchmark::State& state) {
    WheelOfFortuneData data = WheelOfFortuneData::Load(Assets::Folder());
    const int pixels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::PixelImage disc = platform::PrizeWheel::DrawDisc(data.pieces, pixels);
        benchmark::DoNotOptimize(disc.rgba.data());
    }
}
BENCHMARK(BM_PrizeWheelDisc)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
