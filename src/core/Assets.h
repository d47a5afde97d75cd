#pragma once

#include <filesystem>
#include <string>

// The folder the game reads its shipped files from (data tables, strings, sounds, settings).
class Assets {
public:
    // The folder set by SetFolder, else "<source dir>/assets" of the build.
    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);

    // "assets" beside the executable or one folder up (an installed or copied build), else the
    // source dir's; `executable` is argv[0] or a full path.
    static std::filesystem::path Locate(const std::filesystem::path& executable);

    static std::filesystem::path Data(const std::string& fileName) { return Folder() / "data" / fileName; }

    // The settings (shipped defaults and the user's file) and the string tables into the game's
    // shared systems. Throws naming the file that cannot be used.
    static void LoadSettingsAndStrings();
};
