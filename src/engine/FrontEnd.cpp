/*
 * Looks through a fixed list of system folders in order and returns the font pair from the first
 * one that holds both files.
 */
#include "engine/FrontEnd.h"

#include <filesystem>

namespace engine {

FontFiles FontFiles::System() {
    static const char* const folders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                          "/usr/share/fonts/dejavu", "/usr/local/share/fonts",
                                          "/system/fonts"};
    for (const char* folder : folders) {
        std::filesystem::path regular = std::filesystem::path(folder) / "DejaVuSans.ttf";
        std::filesystem::path bold = std::filesystem::path(folder) / "DejaVuSans-Bold.ttf";
        // Given an error code, exists reports a failed lookup as false instead of throwing.
        std::error_code error;
        if (std::filesystem::exists(regular, error) && std::filesystem::exists(bold, error))
            return {regular.string(), bold.string()};
    }
    return {};
}

}  // namespace engine
