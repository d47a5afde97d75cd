/*
 * Shows a percentage as a bar width and a label; if either object is gone, the other is still
 * updated.
 */
#include "core/LoadScaleController.h"

#include <string>

void LoadScaleController::SetProcent(int proc) {
    // Linear between the two widths: with minWidth 20 and maxWidth 220, 50 percent gives 20 + 200
    // / 100 * 50 = 120.
    if (engine::RectTransform* bar = scale.Get())
        bar->SetSizeDelta({minWidth + (maxWidth - minWidth) / 100 * static_cast<float>(proc), bar->sizeDelta().y});
    if (engine::Text* label = countProc.Get()) label->text = std::to_string(proc) + "%";
}

void LoadScaleController::Init() { SetProcent(0); }
