#include "progression/StatisticsFigures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "board/GameTimerController.h"
#include "engine/Format.h"

namespace {
constexpr const char* None = "-";
}  // namespace

StatisticsFigures StatisticsFigures::Of(const PlayerData::Statistics& statistics) {
    StatisticsFigures figures{std::to_string(statistics.gamesStarted), std::to_string(statistics.gamesWon), None, None, None};
    if (statistics.gamesStarted != 0) {
        // Halves go to the even neighbour. Wins of continued games count while their starts do not,
        // so wins can outnumber starts: the rate stops at 100%.
        const double rate = std::nearbyint(statistics.gamesWon * 100.0 / statistics.gamesStarted);
        figures.winRate = engine::Format("{0}%", static_cast<int64_t>(std::min(rate, 100.0)));
    }
    if (statistics.isBestTimeSet) figures.bestTime = GameTimerController::TimeText(statistics.bestTime);
    if (statistics.gamesWon != 0) {
        // In 64 bits: the smallest int over -1 does not fit in an int.
        const int64_t average = int64_t{statistics.totalTime} / statistics.gamesWon;
        figures.averageTime = GameTimerController::TimeText(static_cast<int>(std::min<int64_t>(average, INT_MAX)));
    }
    return figures;
}

void StatisticsFigures::ResetStatistics(PlayerData& data) {
    data.allStatistics = {{Difficulty::Easy, {}}, {Difficulty::Normal, {}}, {Difficulty::Hard, {}}, {Difficulty::Insane, {}}};
}
