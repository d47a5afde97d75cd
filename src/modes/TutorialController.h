#pragma once

#include <vector>

#include "board/CellInteraction.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "modes/FingerTutorial.h"

// The three steps of the tutorial on its demo board: select a spot, tap a tile for it, drag the
// other tile onto the other spot; then the how-to-play panel. Each step's element takes touches
// only from its step on: its touch receiver is a switch on whether the pointer reaches it at all,
// so switching it never touches the cell's drop collider or the tile's drag.
class TutorialController : public engine::Component {
public:
    static constexpr double kFadeDuration = 0.5;
    // From a step's start to its element taking touches.
    static constexpr double kStepDelay = 0.5;
    static constexpr double kCheckInterval = 0.5;
    static constexpr double kPanelDelay = 1;

    engine::Handle<FingerTutorial> finger00, finger01, finger02;
    engine::Handle<engine::CanvasGroup> cell1, guessCell1, guessCell2;
    engine::Handle<CellInteraction> cellCheck;
    engine::Handle<engine::GameObject> completionWindow;
    engine::Handle<engine::GameObject> howToPlayPanel;
    std::vector<engine::Handle<engine::Text>> descriptions;
    std::vector<engine::Handle<engine::Text>> steps;
    bool isPartComplete00 = false;
    bool isPartComplete01 = false;
    bool isPartComplete02 = false;

    void SelectCell();
    void SelectGuessCell1();
    void SelectGuessCell2();
    void ShowCongratulationsScreen();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Task StepOne();
    engine::Task StepTwo();
    engine::Task StepThree();
    engine::Task Completion();
    void FadeDescription(size_t index, float alpha);
    void EnableStep(size_t index, bool enabled);
};
