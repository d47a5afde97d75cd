/*
 * Loads the animation table, keeping the animators and their clips in file order. A DataField is
 * built for each entry with its place in the file, so that a failed check can name it.
 */
#include "core/Animator.h"

#include "core/DataFields.h"

std::vector<Animator> Animator::LoadTable(const std::filesystem::path& assetsFolder) {
    std::filesystem::path path = assetsFolder / "data" / "animations.json";
    const std::string file = path.string();
    nlohmann::json root = ReadDataFile(path);
    std::vector<Animator> animators;
    const nlohmann::json& list = DataArray(root, "animators", file);
    for (size_t i = 0; i < list.size(); ++i) {
        DataField field = DataItem(file, "animators", i);
        Animator animator{DataString(list[i], field, "name"), {}};
        const nlohmann::json& clips = DataMember(list[i], field, "clips");
        // An object also has a size(), so the loop below must not start before this check.
        if (!clips.is_array()) field["clips"].Fail("must be an array");
        for (size_t c = 0; c < clips.size(); ++c) {
            // The path extends the animator's own, so a bad clip is reported under its animator.
            DataField clip = DataItem(file, field.path + ".clips", c);
            animator.clips.push_back({DataString(clips[c], clip, "name"), DataNumber(clips[c], clip, "length", 0)});
        }
        animators.push_back(std::move(animator));
    }
    return animators;
}
