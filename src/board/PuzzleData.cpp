/*
 * Reads the board layouts and refuses the whole list when one of them is unsound. FromJson has
 * ParseLayout turn each entry into a row-major mask, then passes it to FindLayoutFault, which
 * walks the runs of active cells and keeps the first fault. The fault finders return text instead
 * of throwing, so that the caller can add the file and the layout's name.
 */
#include "board/PuzzleData.h"

#include "core/DataError.h"
#include "core/DataFields.h"
#include "engine/Format.h"

namespace {

std::string LayoutName(size_t index, int id) { return engine::Format("layout {0} (ID {1})", index, id); }

std::string RunText(const LatticeRun& run, bool horizontal) {
    auto [x, y] = run.front();
    return horizontal ? engine::Format("the run of {0} active cells in row {1} from column {2}", run.size(), x, y)
                      : engine::Format("the run of {0} active cells in column {1} from row {2}", run.size(), y, x);
}

// The position (0, 2) holds a number, while (0, 1) and (1, 1) do not.
bool IsNumberPosition(std::pair<int, int> p) { return p.first % 2 == 0 && p.second % 2 == 0; }

PuzzleSettings ParseLayout(const nlohmann::json& entry, const std::string& file, const std::string& name) {
    PuzzleSettings layout;
    layout.ID = entry.at("ID").get<int>();
    const DataField field{file, name};
    layout.matrixCount = DataInt(entry, field, "matrixCount");
    // Checked before Side() is used, so the side compared with the rows below lies between 1 and
    // 25.
    if (auto fault = FindMatrixCountFault(layout.matrixCount)) field["matrixCount"].Fail(*fault);
    const nlohmann::json& rows = entry.at("cells");
    int side = layout.Side();
    if (!rows.is_array() || rows.size() != static_cast<size_t>(side))
        throw DataError(file, name, engine::Format("cells must hold {0} rows of {0} cells", side));
    for (size_t x = 0; x < rows.size(); ++x) {
        std::string row = rows[x].get<std::string>();
        if (row.size() != static_cast<size_t>(side))
            throw DataError(file, name, engine::Format("row {0} has {1} cells instead of {2}", x, row.size(), side));
        for (char c : row) {
            if (c != '#' && c != '.')
                throw DataError(file, name, engine::Format("row {0} holds \"{1}\"; only \"#\" and \".\" are cells", x, c));
            // Appending row by row gives the x * side + y order by which FindLayoutFault reads the
            // mask.
            layout.cells.push_back(c == '#');
        }
    }
    return layout;
}

}  // namespace

std::optional<std::string> FindMatrixCountFault(int matrixCount) {
    if (matrixCount >= 1 && matrixCount <= PuzzleSettings::MaxMatrixCount) return std::nullopt;
    return engine::Format("must be from 1 to {0} (a lattice of at most {1} x {1})", PuzzleSettings::MaxMatrixCount,
                          2 * PuzzleSettings::MaxMatrixCount - 1);
}

std::optional<std::string> FindLayoutFault(const PuzzleSettings& layout) {
    if (auto fault = FindMatrixCountFault(layout.matrixCount)) return "matrixCount " + *fault;
    int side = layout.Side();
    // The lambda below indexes the mask unchecked, so its size must be right first: matrixCount 3
    // means side 5 and 25 cells.
    if (layout.cells.size() != static_cast<size_t>(side) * side)
        return engine::Format("the mask holds {0} cells instead of {1}", layout.cells.size(), side * side);
    auto active = [&](int x, int y) { return bool(layout.cells[x * side + y]); };
    std::vector<bool> inEquation(layout.cells.size(), false);
    std::optional<std::string> fault;
    bool anyEquation = false;
    ForEachRun(side, active, [&](const LatticeRun& run, bool horizontal) {
        // A run of one is no fault: a cell of a row equation looks like that in its column when no
        // column equation crosses it. ForEachRun cannot be stopped early, so once a fault is found
        // the remaining runs are passed over.
        if (fault || run.size() < 2) return;
        if (!IsNumberPosition(run.front()) || !IsNumberPosition(run.back())) {
            fault = RunText(run, horizontal) + " does not start and end on number cells";
        } else if (!IsEquationLength(run.size())) {
            // Two ends on even coordinates already make the length odd, so only a run of 3 gets
            // here.
            fault = RunText(run, horizontal) + " is no equation (an odd length of 5 or more)";
        } else {
            anyEquation = true;
            for (auto [x, y] : run) inEquation[x * side + y] = true;
        }
    });
    if (fault) return fault;
    if (!anyEquation) return std::string("the layout has no equation");
    // An active cell without active neighbours is a run of one in both passes and was skipped
    // above, so it is caught only here.
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            if (active(x, y) && !inEquation[x * side + y])
                return engine::Format("the active cell at row {0}, column {1} lies in no equation", x, y);
    return std::nullopt;
}

PuzzleData PuzzleData::Load(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "puzzles.json";
    return FromJson(ReadDataFile(path), path.string());
}

PuzzleData PuzzleData::FromJson(const nlohmann::json& root, const std::string& file) {
    PuzzleData data;
    const nlohmann::json& list = DataArray(root, "puzzles", file);
    for (size_t i = 0; i < list.size(); ++i) {
        // The ID is not known until the entry is parsed, so parse errors name the layout by index
        // alone; LayoutName adds the ID afterwards.
        std::string name = engine::Format("layout {0}", i);
        PuzzleSettings layout = ParseDataEntry(file, name, [&] { return ParseLayout(list[i], file, name); });
        if (auto fault = FindLayoutFault(layout)) throw DataError(file, LayoutName(i, layout.ID), *fault);
        data.puzzles.push_back(std::move(layout));
    }
    if (data.puzzles.empty()) throw DataError(file, "", "there is no layout");
    return data;
}
