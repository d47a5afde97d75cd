#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The clips of one animated object, by name and length.
struct Animator {
    struct Clip {
        std::string name;
        float length = 0;  // seconds
    };
    std::string name;
    std::vector<Clip> clips;

    // "<assets>/data/animations.json": {"animators": [{"name": "SceneShell", "clips": [{"name":
    // "FadeIn", "length": 0.2}, ...]}, ...]}. Throws DataError naming the file and the field.
    static std::vector<Animator> LoadTable(const std::filesystem::path& assetsFolder);
};
