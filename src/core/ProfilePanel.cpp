#include "core/ProfilePanel.h"

#include <random>
#include <string_view>

#include "engine/Random.h"

std::string ProfilePanel::RandomString(int length) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static engine::RandomGenerator generator([] {
        std::random_device device;
        return static_cast<int32_t>(device());
    }());
    std::string result;
    for (int i = 0; i < length; ++i)
        result += alphabet[static_cast<size_t>(generator.Range(0, static_cast<int32_t>(alphabet.size())))];
    return result;
}
