/*
 * Draws one competitor from two generators: the global one decides the kind of name, the preset,
 * the score and the region, the passed one the guest letters. Each draw moves its generator on, so
 * adding, dropping or swapping one changes the entries that follow for the same seed.
 */
#include "progression/LeaderboardPlayer.h"

namespace {
constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
}  // namespace

const std::vector<std::string_view> LeaderboardPlayer::presetNames = {
    "53",
    "JustStorm", "SteelEmerald", "EpicDream", "OscarPepito", "SolFire", "FreezFly", "ColossusEmerald", "DeathSir",
    "LuckGx", "DevilPredator", "SunriseCookie", "RedHack",
    "Emma Fischer", "Lucas Martin", "Sofia Rossi", "Noah Becker", "Olivia Moreau", "Mateo Silva", "Anna Kovalenko",
    "BadCow", "XxxStone", "LordDoor", "BoltWarrior", "NightBadboy", "SteelHyper", "BadSushi", "TekOscar",
    "JackpotFantasy", "KingSteak", "DoorRush",
    "Liam", "Mia", "Hugo", "Lena", "Leo", "Chloe", "Diego", "Ines", "Pedro", "Alice", "Ivan", "Maria",
    "Oleg", "Nina", "Jonas", "Clara", "Tomas", "Iryna", "Felix", "Lucia", "Artem", "Julia", "Marco", "Elena",
};

std::string LeaderboardPlayer::RandomString(int length, engine::RandomGenerator& random) {
    std::string text;
    // Range leaves out its upper end, so the size itself is a valid bound: 36 characters give
    // indices 0 to 35.
    for (int i = 0; i < length; ++i) text += kCharacters[static_cast<size_t>(random.Range(0, static_cast<int>(kCharacters.size())))];
    return text;
}

void LeaderboardPlayer::RandomName(engine::RandomGenerator& random) {
    // Gives 0 or 1. A guest name takes no further global draw, a preset one more for its index.
    if (engine::Random::Range(0, 2) == 1)
        playerName = "Guest-" + RandomString(5, random);
    else
        playerName = std::string(presetNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(presetNames.size())))]);
}

LeaderboardPlayer LeaderboardPlayer::Generate(const RegionsData& regions, engine::RandomGenerator& random) {
    LeaderboardPlayer player;
    player.RandomName(random);
    int base = engine::Random::Range(110, 131);
    // The base is 110 to 130 and the factor 0 to 19, so scores run from 0 to 2470; 120 and 7 give
    // 840.
    player.score = base * engine::Random::Range(0, 20);
    // A regions table without regions leaves every entry without one rather than reading past it.
    if (!regions.allRegions.empty())
        player.region = regions.allRegions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(regions.allRegions.size())))].name;
    return player;
}
