#pragma once

#include <string>
#include <vector>

#include "core/EventInterfaces.h"
#include "core/SoundManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/TweenEase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class GameTimerController;

enum class WinStatisticsType {
    Difficulty = 0,
    Time = 1,
    Stage = 2,
    Score = 3,
    CurrentRanking = 4,
    TopRanking = 5,
    CorrectAnswers = 6,
    WrongAnswers = 7,
    QuizScore = 8,
};

// The end of every game in the scene "Game": it freezes the board, books the result of the mode,
// pays the end-of-game coins, saves once and shows the result panel with its rows and a preview of
// the solved board, then the coins page with its bonus for a rewarded ad, then the buttons that
// lead on. A scene books one end: a second win of the same scene is logged and ignored.
class GameWin : public engine::Component, public IWinHandler {
public:
    // One row of the result panel, shown in the game types it allows.
    struct WinStatistics {
        WinStatisticsType type = WinStatisticsType::Difficulty;
        engine::Handle<engine::GameObject> panel;
        engine::Handle<engine::Text> label;  // its caption, left as authored
        engine::Handle<engine::Text> value;
        std::vector<GameType> allowedGameTypes;
    };

    static constexpr const char* claimedCoinsText = "+30";
    static constexpr const char* claimMetric = "finish_game_claim_x3";

    int currentMatrixCount = 0;
    engine::Handle<engine::RectTransform> horizontalLayout;
    engine::Handle<engine::GameObject> mapPreview;
    engine::Handle<engine::RectTransform> gridContent;
    engine::Handle<engine::GameObject> mainGrid;
    engine::Handle<engine::GridLayoutGroup> gridLayout;
    engine::Handle<engine::CanvasGroup> buttonsPanelCanvasGroup;
    engine::Handle<engine::CanvasGroup> statisticsPanel;
    engine::Handle<engine::CanvasGroup> buttonsPanelWin;
    SimpleSound congratulationSound;
    engine::Handle<GameTimerController> gameTimerController;
    engine::Handle<engine::GameObject> celebrationAnimation;
    engine::Handle<engine::GameObject> buttonNextPage;
    engine::Handle<engine::GameObject> buttonNextStage;
    engine::Handle<engine::GameObject> buttonNewGame;
    engine::Handle<engine::GameObject> buttonNewGameEndless;
    engine::Handle<engine::GameObject> buttonNewGameQuiz;
    engine::Handle<engine::GameObject> buttonMainMenu;
    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> congratulationLabel;
    engine::Handle<engine::GameObject> coinsPanel;
    engine::Handle<engine::CanvasGroup> coinsPanelCanvasGroup;
    engine::TaskHandle coinsAnimation;
    std::vector<WinStatistics> allStatistics;
    engine::Handle<engine::GameObject> background;
    engine::Ease backgroundScaleInEase = engine::Ease::OutBack;
    float backgroundScaleInDuration = 0.5f;
    engine::Vector2 backgroundStartScale{0.4f, 0.4f};
    engine::Vector2 backgroundEndScale{1, 1};
    engine::Handle<engine::CanvasGroup> backgroundCanvasGroup;
    engine::Ease backgroundCanvasGroupEase = engine::Ease::OutQuad;
    float backgroundCanvasGroupDuration = 0.4f;
    float backgroundRotationDuration = 4;
    engine::Ease backgroundRotationEase = engine::Ease::InOutSine;
    engine::Vector3 backgroundRotationStart{0, 0, -20};
    engine::Vector3 backgroundRotationEnd{0, 0, 20};
    engine::Handle<engine::GameObject> coinsImage;
    engine::Vector3 coinsImageStart{0, 60, 0};
    engine::Vector3 coinsImageEnd{0, 110, 0};
    float coinsImageDuration = 0.3f;
    engine::Ease coinsImageEase = engine::Ease::OutQuad;
    engine::Handle<engine::CanvasGroup> coinsImageCanvasGroup;
    float coinsImageCanvasDuration = 0.3f;
    engine::Handle<engine::GameObject> coinsCountPanel;
    engine::Handle<engine::Text> coinsCountText;
    engine::Vector3 coinsTextStart{0, -120, 0};
    engine::Vector3 coinsTextEnd{0, -190, 0};
    float coinsTextDuration = 0.4f;
    engine::Ease coinsTextEase = engine::Ease::OutBack;
    float coinsTextCanvasGroupDuration = 0.3f;
    bool isExitWhenAnimationDone = false;
    EndScreenType currentEndScreenType = EndScreenType::Default;

    void OnWin(EndScreenType endScreenType) override;
    // Buttons.
    void ShowCoinsPage();
    void GetCoins(bool isWantToWatchAd);
    void ExitFromCoins();

    // The text of a row's value now.
    std::string GetInfo(WinStatisticsType type) const;
    // The key of the string table of a title; empty for a type outside the three.
    static std::string TitleKey(EndScreenType endScreenType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Books the result of the mode; whether it paid the win's coins.
    bool Book();
    void SetupCongratulationsText();
    void SetupWinStatistics();
    void PrepareAndShowMap();
    void ShowCongratulationsScreen();
    engine::Task LayoutRebuild();
    void ResetAnimation();
    void StartCoinsAnimation();
    engine::Task CoinsAnimation();
    void ActionAfterAnimation();
    void GiveReward();
    // The coins page has faded out: the rows and the buttons that lead on come back.
    void ShowResultButtons();
    void ShowButtonsAfterCoins();
    bool isBooked = false;
};
