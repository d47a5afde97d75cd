/*
 * Times whole frames of the software renderer at two window widths. The target, the label texts
 * and the colours are made once before the timed loop, so a measurement covers clearing, drawing
 * and presenting alone.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "engine/sdl/SdlFrontEnd.h"

namespace {

// A frame like a busy screen: 300 rounded controls, every third outlined and every tenth with a
// shadow, each with a text label, drawn by the software renderer at the given window width.
void BM_SoftwareFrame(benchmark::State& state) {
    engine::Log::SetMuted(true);
    const int width = static_cast<int>(state.range(0));
    // Integer maths gives a 9:16 portrait window: width 1080 gives 1920, width 540 gives 960.
    const int height = width * 16 / 9;
    // Positions and sizes below are written for a width of 1080, so at 540 the factor is 0.5 and
    // the picture keeps its proportions.
    const float scale = static_cast<float>(width) / 1080;
    auto frontEnd = engine::CreateHeadlessFrontEnd(width, height);
    if (!frontEnd) {
        state.SkipWithError("no software target");
        return;
    }
    engine::Renderer& renderer = frontEnd->GetRenderer();
    std::vector<std::string> labels;
    for (int i = 0; i < 300; ++i) labels.push_back(std::to_string(i * 7 % 100));
    const engine::Color panel = engine::Color::Hex("#FFFFFF"), accent = engine::Color::Hex("#3D7BFD"),
                        outline = engine::Color::Hex("#D5DCEB"), font = engine::Color::Hex("#1F2937");
    for (auto _ : state) {
        renderer.BeginFrame(engine::Color::Hex("#F4F6FB"));
        for (int i = 0; i < 300; ++i) {
            // Fifteen columns and twenty rows: at scale 1 the last cell spans x 972 to 1032 and y
            // 1720 to 1792, so the whole grid stays inside 1080 x 1920.
            engine::Rect cell{(48 + static_cast<float>(i % 15) * 66) * scale, (200 + static_cast<float>(i / 15) * 80) * scale,
                              60 * scale, 72 * scale};
            if (i % 10 == 0) renderer.DrawShadow({cell.x, cell.y + 6 * scale, cell.width, cell.height}, 16 * scale, 12 * scale,
                                                 engine::Color(0, 0, 0, 0.2f));
            renderer.FillRoundedRect(cell, 16 * scale, i % 2 ? accent : panel);
            if (i % 3 == 0) renderer.StrokeRoundedRect(cell, 16 * scale, 3 * scale, outline);
            renderer.DrawText(labels[static_cast<std::size_t>(i)], {cell.x + 8 * scale, cell.y + 12 * scale}, 40 * scale,
                              engine::FontWeight::Bold, i % 2 ? panel : font);
        }
        frontEnd->Present();
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_SoftwareFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

}  // namespace
