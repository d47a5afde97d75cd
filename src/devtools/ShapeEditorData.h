#pragma once

#include <filesystem>
#include <vector>

#include "board/Operators.h"
#include "engine/Math.h"

// The board-shape editor's own editor data. File "data/shapeeditor.json" under the assets folder:
//   {"operators": [...as in data/operators.json...],
//    "repeats": [{"color": "#RRGGBB"}, x3],   // status colours: instant fill, refilled, limit exceeded
//    "size": {"min": 2, "max": 8}}            // the size slider's range of n
struct ShapeEditorData {
    std::vector<Operators> operators;
    std::vector<engine::Color> repeatColors;
    int minSize = 2;
    int maxSize = 8;

    // Throws DataError naming the file and the field at the first fault.
    static ShapeEditorData Load(const std::filesystem::path& assetsFolder);
};
