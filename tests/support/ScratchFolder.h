/*
 * Gives a test its own folder on disk, made on construction and deleted on destruction, with small
 * helpers to build paths, list entries and write or read whole files.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Guid.h"

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    // The new GUID in the name keeps tests that run at the same time out of each other's files.
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / ("equagrid-test-" + engine::Guid::NewGuid().ToString())) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    std::string File(const std::string& name) const { return (path / name).string(); }

    // Lists the top level only, in no particular order, so sort before comparing.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
        return names;
    }

    // `name` may hold subfolders, as in "a/b.json"; they are created first.
    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        std::filesystem::path file = path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const std::filesystem::path path;
};
