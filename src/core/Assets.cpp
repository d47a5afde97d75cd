/*
 * Holds the path of the assets folder and loads the shared settings and strings from it. Locate
 * only proposes a folder and does not store it; SetFolder does, and must run before
 * LoadSettingsAndStrings if the default is not wanted.
 */
#include "core/Assets.h"

#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace {
std::filesystem::path& CurrentFolder() {
    static std::filesystem::path folder = std::filesystem::path(EQUAGRID_SOURCE_DIR) / "assets";
    return folder;
}

bool LooksLikeAssets(const std::filesystem::path& folder) {
    // With an error code the test returns false instead of throwing, so a folder that cannot be
    // read is just passed over.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "settings.json", ec);
}
}  // namespace

const std::filesystem::path& Assets::Folder() { return CurrentFolder(); }

void Assets::SetFolder(std::filesystem::path folder) { CurrentFolder() = std::move(folder); }

std::filesystem::path Assets::Locate(const std::filesystem::path& executable) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::weakly_canonical(executable, ec);
    if (!ec && !exe.empty()) {
        // For /games/bin/app this tries /games/bin/assets, then /games/assets.
        for (const std::filesystem::path& candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
            if (LooksLikeAssets(candidate)) return candidate;
    }
    return std::filesystem::path(EQUAGRID_SOURCE_DIR) / "assets";
}

void Assets::LoadSettingsAndStrings() {
    engine::Settings::Main() = engine::Settings::Load(Folder() / "settings.json", engine::Settings::UserFile());
    engine::LocalizationSystem::Main().LoadTables(Folder() / "strings");
    engine::Debug::Log("[Assets] " + Folder().string());
}
