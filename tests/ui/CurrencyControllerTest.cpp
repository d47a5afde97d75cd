/*
 * Checks how a currency balance is written as text and when a label on screen takes up a new one.
 * The fixture starts the data storage, and tests write balances straight into the player data. A
 * label reads its balance on its first frame and again when ICurrencyHandler's OnUpdate is raised,
 * so a write alone changes nothing on screen.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/EventBus.h"
#include "support/ModuleTest.h"
#include "ui/CurrencyController.h"

namespace {

// A balance label wired before it wakes, as a scene's builder leaves it.
class CurrencyControllerTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        StartDataStorage();
    }
    // A reference into the live player data; assigning through it raises no event.
    int& Balance(Currency currency) { return DataStorage::Instance().PlayerData.currency[currency]; }

    struct Label {
        CurrencyController* controller;
        engine::Text* value;
        engine::GameObject* plus;
        engine::Button* button;
    };
    Label Built(Currency currency, bool isInteractable) {
        engine::GameObject& root = engine::SceneManager::GetActiveScene()->CreateRoot("Balance");
        // Inactive while it is wired, so that the controller wakes at SetActive(true) with all its
        // fields set.
        root.SetActive(false);
        Label label{};
        label.button = &root.AddComponent<engine::Button>();
        label.value = &root.CreateChild("Value").AddComponent<engine::Text>();
        label.plus = &root.CreateChild("Plus");
        label.controller = &root.AddComponent<CurrencyController>();
        label.controller->currencyType = currency;
        label.controller->isInteractable = isInteractable;
        label.controller->valueLabel = label.value;
        label.controller->plusIcon = label.plus;
        label.controller->button = label.button;
        root.SetActive(true);
        driver.Frames(1);
        return label;
    }
};

}  // namespace

TEST(CurrencyBalanceText, ThousandsShowOneExactDecimalRoundedAwayFromZero) {
    // 1250 is an exact tie, 1.25, which rounding to even would show as 1.2. 999999 rounds up to
    // 1000.0 K because there is no larger unit, and INT_MAX leaves no room to add a rounding 50 in
    // an int.
    const struct {
        int balance;
        const char* text;
    } cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1.0 K"},           {1049, "1.0 K"},
        {1050, "1.1 K"},    {1250, "1.3 K"},        {12345, "12.3 K"},         {999949, "999.9 K"},
        {999999, "1000.0 K"}, {INT_MAX, "2147483.6 K"}, {-5, "-5"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyController::BalanceText(c.balance), c.text) << c.balance;
}

TEST_F(CurrencyControllerTest, ShowsTheBalanceOfItsCurrencyOnItsFirstFrame) {
    Balance(Currency::Coins) = 1250;
    Balance(Currency::Hints) = 7;
    EXPECT_EQ(Built(Currency::Coins, false).value->text, "1.3 K");
    EXPECT_EQ(Built(Currency::Hints, false).value->text, "7");
}

TEST_F(CurrencyControllerTest, AnAnnouncedChangeRedrawsEveryLabelAtOnce) {
    Balance(Currency::Coins) = 999;
    Label first = Built(Currency::Coins, false);
    Label second = Built(Currency::Coins, true);
    Label hints = Built(Currency::Hints, false);

    Balance(Currency::Coins) = 1000;
    Balance(Currency::Hints) = 3;
    EXPECT_EQ(first.value->text, "999");  // unannounced: the label keeps what it showed
    // The event names no currency: each label reads its own balance again, so the hints label
    // changes as well.
    EventBusSystem::EventBus::RaiseEvent<ICurrencyHandler>([](ICurrencyHandler& h) { h.OnUpdate(); });
    EXPECT_EQ(first.value->text, "1.0 K");
    EXPECT_EQ(second.value->text, "1.0 K");
    EXPECT_EQ(hints.value->text, "3");
}

TEST_F(CurrencyControllerTest, ThePlusAndTheButtonFollowIsInteractable) {
    Label off = Built(Currency::Coins, false);
    EXPECT_FALSE(off.plus->activeSelf());
    EXPECT_FALSE(off.button->interactable());
    Label on = Built(Currency::Coins, true);
    EXPECT_TRUE(on.plus->activeSelf());
    EXPECT_TRUE(on.button->interactable());
}
