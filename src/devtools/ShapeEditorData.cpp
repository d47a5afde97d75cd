/*
 * Reads the operators, status colours and size range from one JSON file, checking each part in
 * turn, so a fault ends the load without a half-filled result.
 */
#include "devtools/ShapeEditorData.h"

#include "core/DataError.h"
#include "core/DataFields.h"

ShapeEditorData ShapeEditorData::Load(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path path = assetsFolder / "data" / "shapeeditor.json";
    const std::string file = path.string();
    const nlohmann::json root = ReadDataFile(path);
    ShapeEditorData data;
    data.operators = OperatorTable::FromJson(root, file).Rows();
    const nlohmann::json& repeats = DataArray(root, "repeats", file);
    if (repeats.size() != 3) throw DataError(file, "repeats", "needs three entries: instant fill, refilled, limit exceeded");
    for (size_t i = 0; i < repeats.size(); ++i)
        data.repeatColors.push_back(DataColour(repeats[i], DataItem(file, "repeats", i), "color"));
    const DataField field{file, ""};
    const nlohmann::json& size = DataMember(root, field, "size");
    data.minSize = DataInt(size, field["size"], "min");
    data.maxSize = DataInt(size, field["size"], "max");
    // A size n of 0 would give a lattice side of 2 * 0 - 1 = -1, hence the lower bound of 1; min
    // equal to max passes.
    if (data.minSize < 1 || data.maxSize < data.minSize) field["size"].Fail("needs 1 <= min <= max");
    return data;
}
