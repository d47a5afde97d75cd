/*
 * Declares the events that parts of the game send each other through the bus. Each interface
 * derives from EventInterface of itself, which records its type on the object under construction;
 * Subscribe files the object by those types and RaiseEvent casts it back to the interface. The
 * template argument must therefore be the class's own name, or the object is filed under an
 * interface it does not implement. The methods are pure virtual, so a handler has to define each
 * one, with an empty body where it has nothing to do.
 */
#pragma once

// Every event interface of the game, with its methods in order. Raisers call
// EventBus::RaiseEvent<I>(...); handlers implement the interface and subscribe themselves.

#include <string>

#include "core/EventBus.h"
#include "core/GameEnums.h"
#include "core/PlayerData.h"
#include "engine/Localization.h"
#include "engine/Math.h"

namespace engine {
// Declared only, which is enough for the pointer in ICellSelectionHandler and spares the includers
// of this header the full type.
class GameObject;
}
// Used here by reference only; a handler that reads the entry needs its full definition.
struct AchievementEntry;

using EventBusSystem::EventInterface;

// Separate from IAchievementsShowHandler although both pass an AchievementEntry: the bus files by
// interface type, so a raise of one does not reach handlers of the other.
class IAchievementControllerHandler : public EventInterface<IAchievementControllerHandler> {
public:
    virtual void OnNeedToShow(const AchievementEntry& achievementEntry) = 0;
};

class IAchievementHandler : public EventInterface<IAchievementHandler> {
public:
    virtual void OnShown() = 0;
    virtual void OnClosed() = 0;
};

class IAchievementsShowHandler : public EventInterface<IAchievementsShowHandler> {
public:
    virtual void OnCanBeInited(const AchievementEntry& achievementEntry) = 0;
};

class ICellActionsHandler : public EventInterface<ICellActionsHandler> {
public:
    // IRegionSelectionHandler and IToppingHandler declare the same signature. A class implementing
    // two of them has one override for both and cannot tell which event called it.
    virtual void OnSelect(const std::string& selectedGUID) = 0;
};

class ICellColliderHandler : public EventInterface<ICellColliderHandler> {
public:
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
};

// Cells are addressed by position here, whereas the two selection interfaces pass a GUID without a
// position vector.
class ICellHandler : public EventInterface<ICellHandler> {
public:
    virtual void OnSetActive(engine::Vector2 pos, bool isActive) = 0;
    virtual void OnSetNumber(engine::Vector2 pos, const std::string& _GUID, CellSoundType soundType) = 0;
    virtual void OnRemoveNumber(engine::Vector2 pos, const std::string& _GUID) = 0;
};

class ICellSelectionHandler : public EventInterface<ICellSelectionHandler> {
public:
    // An overload beside ICellActionsHandler::OnSelect, told apart by its second parameter, so one
    // class can handle both.
    virtual void OnSelect(const std::string& selectedGUID, engine::GameObject* position) = 0;
    virtual void OnDeselect() = 0;
};

class IColorThemeHandler : public EventInterface<IColorThemeHandler> {
public:
    // GameStateController raises this after it has set its theme index, so a handler can read the
    // new colours from it at once.
    virtual void OnRefresh() = 0;
};

class ICurrencyHandler : public EventInterface<ICurrencyHandler> {
public:
    // Carries neither currency nor amount; a handler has to read the current values itself.
    virtual void OnUpdate() = 0;
};

class IDEVGameInfoHandler : public EventInterface<IDEVGameInfoHandler> {
public:
    // The game record is passed by non-const reference, so a change made by one handler is seen by
    // the raiser and by the handlers called after it.
    virtual void OnInit(PlayerData::CurrentGame& currentGameSettings, GameType gameType) = 0;
};

class IDayHandler : public EventInterface<IDayHandler> {
public:
    virtual void OnSelectDay(int newDayIndex) = 0;
};

class IDifficultySelectionHandler : public EventInterface<IDifficultySelectionHandler> {
public:
    virtual void OnSelect(Difficulty difficulty) = 0;
};

class IEndlessModeHander : public EventInterface<IEndlessModeHander> {
public:
    // IFontHandler and IQuizModeHandler also declare OnInit without parameters, so a class that
    // joins two of these gets both calls in one override.
    virtual void OnInit() = 0;
    virtual void OnLoseHeart() = 0;
    virtual void OnShowSendConfirmationPanel() = 0;
    virtual void OnRefreshHearts() = 0;
    virtual void OnToggleButton(bool isActive) = 0;
};

class IFlagHandler : public EventInterface<IFlagHandler> {
public:
    virtual void OnFlagChange() = 0;
};

class IFontHandler : public EventInterface<IFontHandler> {
public:
    virtual void OnUpdateLarge() = 0;
    virtual void OnUpdateDivision() = 0;
    virtual void OnInit() = 0;
};

class IGameControllerHandler : public EventInterface<IGameControllerHandler> {
public:
    virtual void OnSetCellsAnswered() = 0;
    virtual void OnWaveAnimation(bool isWrongAnswersCheck) = 0;
};

class IHideHandler : public EventInterface<IHideHandler> {
public:
    virtual void OnHide(bool isHide) = 0;
};

// Differs from IHintUsedHandler by one letter in the name, yet they are separate events with
// separate subscriber lists.
class IHintUseHandler : public EventInterface<IHintUseHandler> {
public:
    virtual void OnUseHint() = 0;
};

class IHintUsedHandler : public EventInterface<IHintUsedHandler> {
public:
    virtual void OnUsed() = 0;
};

class IInputBlockHandler : public EventInterface<IInputBlockHandler> {
public:
    virtual void OnToggle(bool isBlocking) = 0;
};

class IItemsHandler : public EventInterface<IItemsHandler> {
public:
    virtual void OnItemPanelSelect(int index) = 0;
};

class ILanguageHandler : public EventInterface<ILanguageHandler> {
public:
    virtual void OnSelect(const engine::Locale& locale) = 0;
};

class ILeaderboardTypeHandler : public EventInterface<ILeaderboardTypeHandler> {
public:
    // IStarsHandler has OnChange(int). The scoped enumeration does not convert to int, so the two
    // overloads stay distinct.
    virtual void OnChange(LeaderboardType selectedType) = 0;
};

class IMainMenuInitSequenceHandler : public EventInterface<IMainMenuInitSequenceHandler> {
public:
    // ITutorialHandler declares the same OnNext, so a class implementing both would answer both
    // events with one method.
    virtual void OnNext() = 0;
};

class IMedalColorHandler : public EventInterface<IMedalColorHandler> {
public:
    virtual void OnSetColor(engine::Color newColor) = 0;
};

class IMenuChangeHandler : public EventInterface<IMenuChangeHandler> {
public:
    virtual void OnChangePage(int index) = 0;
};

class IPauseHandler : public EventInterface<IPauseHandler> {
public:
    virtual void InitTime(int newTime) = 0;
    virtual void SetPause(bool isPause) = 0;
};

class IProfileHandler : public EventInterface<IProfileHandler> {
public:
    virtual void OnUpdatePlayerName() = 0;
};

class IQuizModeHandler : public EventInterface<IQuizModeHandler> {
public:
    virtual void OnInit() = 0;
    virtual void OnSetAnswer(int givenAnswer) = 0;
};

class IRegionSelectionHandler : public EventInterface<IRegionSelectionHandler> {
public:
    virtual void OnSelect(const std::string& regionName) = 0;
};

class ISceneCloseHandler : public EventInterface<ISceneCloseHandler> {
public:
    // Shares its signature with IBannerHandler::OnClose, but not with
    // IAchievementHandler::OnClosed.
    virtual void OnClose() = 0;
    virtual void OnSetIsCanClose(bool isCanClose) = 0;
};

class IStarsHandler : public EventInterface<IStarsHandler> {
public:
    virtual void OnChange(int index) = 0;
};

class ITimerShowHandler : public EventInterface<ITimerShowHandler> {
public:
    virtual void OnUpdateVisibility() = 0;
};

class IWinHandler : public EventInterface<IWinHandler> {
public:
    // The end screen type travels with the event, so a handler can choose by it without asking the
    // raiser.
    virtual void OnWin(EndScreenType endScreenType) = 0;
};

// Raised without a handler, or never raised.
class IBannerHandler : public EventInterface<IBannerHandler> {
public:
    virtual void OnShow() = 0;
    virtual void OnClose() = 0;
};

class ISceneChangeHandler : public EventInterface<ISceneChangeHandler> {
public:
    virtual void OnSceneChange() = 0;
};

class IToppingMoveHandler : public EventInterface<IToppingMoveHandler> {
public:
    virtual void OnLockByID(const std::string& GUID) = 0;
    virtual void OnUnlockAll() = 0;
};

class IInputHandler : public EventInterface<IInputHandler> {
public:
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnShake() = 0;
};

class IToppingHandler : public EventInterface<IToppingHandler> {
public:
    virtual void OnSelect(const std::string& spriteId) = 0;
};

class ITutorialHandler : public EventInterface<ITutorialHandler> {
public:
    virtual void OnNext() = 0;
};
