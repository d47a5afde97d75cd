#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "support/EngineTest.h"

using namespace EventBusSystem;

namespace {

class ITestHandler : public EventInterface<ITestHandler> {
public:
    virtual void OnPing(int value) = 0;
};

class IOtherHandler : public EventInterface<IOtherHandler> {
public:
    virtual void OnOther() = 0;
};

std::vector<std::string> calls;

class Listener : public ITestHandler, public IOtherHandler {
public:
    explicit Listener(std::string name) : name(std::move(name)) {}
    void OnPing(int value) override {
        calls.push_back(name + std::to_string(value));
        if (onPing) onPing();
    }
    void OnOther() override { calls.push_back(name + ".other"); }
    std::string name;
    std::function<void()> onPing;
};

class EventBusTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        for (auto name : {"A", "B", "C"}) {
            listeners.push_back(std::make_unique<Listener>(name));
            EventBus::Subscribe(listeners.back().get());
        }
    }
    static void Ping(int v) {
        EventBus::RaiseEvent<ITestHandler>([v](ITestHandler& h) { h.OnPing(v); });
    }
    Listener& A() { return *listeners[0]; }
    Listener& B() { return *listeners[1]; }
    Listener& C() { return *listeners[2]; }
    std::vector<std::unique_ptr<Listener>> listeners;
};

TEST_F(EventBusTest, RemovingAnotherDuringARaiseSkipsItAndDropsItAfterwards) {
    B().onPing = [&] { EventBus::Unsubscribe(&C()); };
    Ping(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1"}));
    B().onPing = nullptr;
    Ping(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A2", "B2"}));
}

TEST_F(EventBusTest, RemovingItselfDuringARaiseLeavesTheOthersCalledOnce) {
    B().onPing = [&] { EventBus::Unsubscribe(&B()); };
    Ping(1);
    Ping(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1", "A2", "C2"}));
}

TEST_F(EventBusTest, AThrowingHandlerIsLoggedAsAnErrorAndTheOthersStillRun) {
    B().onPing = [] { throw std::runtime_error("handler broke"); };
    Ping(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1"}));
    EXPECT_TRUE(Logged("handler broke"));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(EventBusTest, ASubscriberAddedDuringARaiseIsReachedFromTheNextRaise) {
    Listener d("D");
    B().onPing = [&] {
        EventBus::Subscribe(&d);
        B().onPing = nullptr;
    };
    Ping(1);
    Ping(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1", "A2", "B2", "C2", "D2"}));
}

TEST_F(EventBusTest, BothInterfacesOfAnObjectAreFiledAndOneUnsubscribeRemovesBoth) {
    EventBus::RaiseEvent<IOtherHandler>([](IOtherHandler& h) { h.OnOther(); });
    EXPECT_EQ(calls.size(), 3u);
    EventBus::Unsubscribe(&A());
    calls.clear();
    Ping(1);
    EventBus::RaiseEvent<IOtherHandler>([](IOtherHandler& h) { h.OnOther(); });
    EXPECT_EQ(calls, (std::vector<std::string>{"B1", "C1", "B.other", "C.other"}));
}

TEST_F(EventBusTest, SubscribingTwiceFilesTwice) {
    EventBus::Subscribe(&A());
    Ping(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1", "A1"}));
    EventBus::Unsubscribe(&A());
    calls.clear();
    Ping(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"B2", "C2", "A2"}));
}

TEST_F(EventBusTest, NestedRaisesCallEverySubscriberOncePerRaise) {
    bool nested = false;
    B().onPing = [&] {
        if (nested) return;
        nested = true;
        EventBus::Unsubscribe(&C());
        Ping(9);
    };
    Ping(1);
    // The inner raise skips C, already removed; the list is cleaned once the outer raise ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A9", "B9"}));
    calls.clear();
    Ping(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A2", "B2"}));
}

TEST_F(EventBusTest, ADestroyedSubscriberLeavesItsListsEvenWithoutUnsubscribing) {
    listeners[1].reset();
    Ping(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "C1"}));
}

TEST_F(EventBusTest, RaisingAnInterfaceNobodyHeardIsANoOp) {
    class IUnheard : public EventInterface<IUnheard> {
    public:
        virtual void OnX() = 0;
    };
    int reached = 0;
    EventBus::RaiseEvent<IUnheard>([&reached](IUnheard& h) {
        ++reached;
        h.OnX();
    });
    EXPECT_EQ(reached, 0);
    // A second unsubscription of the same listener changes nothing either.
    EventBus::Unsubscribe(&A());
    EventBus::Unsubscribe(&A());
    Ping(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B1", "C1"}));
    EXPECT_TRUE(logs.empty()) << logs.front().message;
}

}  // namespace
