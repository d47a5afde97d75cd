/*
 * Reads the wheel's settings and pieces from its data file, keeping the pieces in the file's
 * order. Each piece is checked as it is read, and the weights as a whole once all are in, so a
 * returned value has passed every check.
 */
#include "progression/WheelOfFortuneData.h"

#include "core/DataFields.h"

WheelOfFortuneData WheelOfFortuneData::FromJson(const nlohmann::json& root, const std::string& file) {
    WheelOfFortuneData data;
    DataField top{file, ""};
    data.spinSeconds = DataNumber(root, top, "spinSeconds", 0);
    data.metricFree = DataString(root, top, "metricFree");
    data.metricAd = DataString(root, top, "metricAd");
    const nlohmann::json& list = DataArray(root, "pieces", file);
    // Checked before the loop, so a short list is reported as such and not by its entries.
    if (list.size() < 2) DataField{file, "pieces"}.Fail("must list at least two pieces");
    int totalWeight = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "pieces", i);
        platform::PrizePiece piece;
        piece.amount = DataInt(list[i], field, "amount");
        piece.label = DataString(list[i], field, "label");
        piece.weight = DataInt(list[i], field, "weight");
        piece.color = DataColour(list[i], field, "color");
        if (piece.amount < 0) field["amount"].Fail("must not be negative");
        // Zero is allowed for a single piece, as long as another has weight: 0, 3 and 1 add up to
        // 4 and pass, while 0 and 0 fail after the loop.
        if (piece.weight < 0) field["weight"].Fail("must not be negative");
        totalWeight += piece.weight;
        data.pieces.push_back(std::move(piece));
    }
    if (totalWeight <= 0) DataField{file, "pieces"}.Fail("no piece has a positive weight");
    return data;
}

WheelOfFortuneData WheelOfFortuneData::Load(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "wheel.json";
    return FromJson(ReadDataFile(path), path.string());
}
