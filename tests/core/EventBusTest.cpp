/*
 * Checks the event bus: who is reached by a raise, in which order, and what happens when handlers
 * subscribe, unsubscribe, throw or raise again while a raise is running. The fixture subscribes
 * three listeners, A, B and C, and each writes its name and the value it got into one shared list.
 * Most tests give B a hook that disturbs the bus in the middle of a raise, then compare the whole
 * list, so skipped, repeated and reordered calls all show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "support/EngineTest.h"

using namespace EventBusSystem;

// Outside the unnamed namespace, so the log names it with its namespace.
namespace eventbus_test {
class BoardGone : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}  // namespace eventbus_test

namespace {

// The interface passes itself to its base as the template argument, and the same type selects the
// subscribers in RaiseEvent.
class ITestHandler : public EventInterface<ITestHandler> {
public:
    virtual void OnPing(int value) = 0;
};

class IOtherHandler : public EventInterface<IOtherHandler> {
public:
    virtual void OnOther() = 0;
};

// Shared by all listeners and tests, so the fixture clears it before each test.
std::vector<std::string> calls;

class Listener : public ITestHandler, public IOtherHandler {
public:
    explicit Listener(std::string name) : name(std::move(name)) {}
    void OnPing(int value) override {
        calls.push_back(name + std::to_string(value));
        // The hook runs after the call is recorded, so a handler that throws or unsubscribes still
        // appears in the list.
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
            // The bus is given raw pointers. Holding each listener by unique_ptr keeps its address
            // fixed while the vector grows.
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

// B leaves while the bus is going through the list. C, which follows it, must be neither skipped
// nor called twice, and from the second raise on B is missing.
TEST_F(EventBusTest, RemovingItselfDuringARaiseLeavesTheOthersCalledOnce) {
    B().onPing = [&] { EventBus::Unsubscribe(&B()); };
    Ping(1);
    Ping(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1", "A2", "C2"}));
}

TEST_F(EventBusTest, AThrowingHandlerIsLoggedAsAnErrorWithTypeTextAndStackAndTheOthersStillRun) {
    // The cases cover a standard exception, a type whose namespace must appear in the log, and a
    // thrown int, which has no text, so that its line ends after the colon.
    struct Case {
        std::function<void()> fail;
        const char* firstLine;
    };
    const Case cases[] = {
        {[] { throw std::runtime_error("handler broke"); }, "Listener threw std::runtime_error handling ITestHandler: handler broke"},
        {[] { throw eventbus_test::BoardGone("no board"); }, "Listener threw eventbus_test::BoardGone handling ITestHandler: no board"},
        {[] { throw 7; }, "Listener threw int handling ITestHandler: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        calls.clear();
        // Each case expects exactly one log entry, so those of the case before must go.
        logs.clear();
        B().onPing = c.fail;
        Ping(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "C1"}));
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs[0].type, engine::LogType::Error);
        const std::string& message = logs[0].message;
        // Only the text up to the first line break is fixed; the stack below it differs between
        // builds and is searched for single parts.
        EXPECT_EQ(message.substr(0, message.find('\n')), c.firstLine);
        // Then the stack of the raise, down through the test runner that raised it.
        EXPECT_NE(message.find("\n  at "), std::string::npos) << message;
        EXPECT_NE(message.find("testing::Test::Run()"), std::string::npos) << message;
    }
}

TEST_F(EventBusTest, ASubscriberAddedDuringARaiseIsReachedFromTheNextRaise) {
    Listener d("D");
    B().onPing = [&] {
        // D is filed behind C but is not part of the raise in progress: value 1 reaches three
        // listeners and value 2 reaches four.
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

// A second subscription adds another entry at the end, so A is called first and last. One
// unsubscription removes the earlier entry only, which leaves the order B, C, A.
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
        // The inner raise calls B again, and without this flag each call would start another raise
        // without end.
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
    // No Unsubscribe is called here. If destruction did not take B off the lists, the next raise
    // would call through a dangling pointer.
    listeners[1].reset();
    Ping(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "C1"}));
}

TEST_F(EventBusTest, RaisingAnInterfaceNobodyHeardIsANoOp) {
    // The interface is local to this test, so nothing can have subscribed to it.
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
