#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"

namespace EventBusSystem {

// The root of every event interface. An interface records itself on the object when the object is
// built, which is how the bus learns which interfaces a concrete type implements.
class IGlobalSubscriber {
public:
    IGlobalSubscriber() = default;
    IGlobalSubscriber(const IGlobalSubscriber&) = delete;
    IGlobalSubscriber& operator=(const IGlobalSubscriber&) = delete;
    // A subscriber that is destroyed leaves every list it was filed in, unsubscribed or not.
    virtual ~IGlobalSubscriber();

private:
    template <class>
    friend class EventInterface;
    friend class EventBusHelper;
    std::vector<std::type_index> eventInterfaces_;
};

// Base of an event interface I: `class IWinHandler : public EventInterface<IWinHandler> {...}`.
template <class I>
class EventInterface : public virtual IGlobalSubscriber {
protected:
    EventInterface() { eventInterfaces_.push_back(typeid(I)); }
};

template <class TSubscriber>
class SubscribersList {
public:
    std::vector<IGlobalSubscriber*> List;
    bool Executing = false;

    void Add(IGlobalSubscriber* subscriber) { List.push_back(subscriber); }
    void Remove(IGlobalSubscriber* subscriber);
    void RemoveAll(IGlobalSubscriber* subscriber);
    void Cleanup();

private:
    friend class EventBus;
    bool m_NeedsCleanUp = false;
    int depth_ = 0;  // nested raises of this interface
};

class EventBusHelper {
public:
    // The event interfaces of the subscriber's concrete type, worked out once per type.
    static const std::vector<std::type_index>& GetSubscriberTypes(IGlobalSubscriber* globalSubscriber);
};

class EventBus {
public:
    static void Subscribe(IGlobalSubscriber* subscriber);
    static void Unsubscribe(IGlobalSubscriber* subscriber);

    // Calls action on each subscriber of TSubscriber in subscription order. A handler that throws
    // is logged at error level, with the exception's type, its text and the stack, and the others are
    // still called.
    template <class TSubscriber, class Action>
    static void RaiseEvent(Action&& action) {
        auto it = Subscribers().find(typeid(TSubscriber));
        if (it == Subscribers().end()) return;
        SubscribersList<IGlobalSubscriber>& list = it->second;
        ++list.depth_;
        list.Executing = true;
        const size_t count = list.List.size();  // subscribers added during the raise wait for the next one
        for (size_t i = 0; i < count; ++i) {
            IGlobalSubscriber* subscriber = list.List[i];
            if (!subscriber) continue;
            try {
                action(*dynamic_cast<TSubscriber*>(subscriber));
            } catch (...) {
                LogHandlerException(typeid(TSubscriber), *subscriber);
            }
        }
        if (--list.depth_ == 0) {
            list.Executing = false;
            list.Cleanup();
        }
    }

    // Forgets every list; for tests.
    static void Reset();

private:
    friend class IGlobalSubscriber;
    static std::map<std::type_index, SubscribersList<IGlobalSubscriber>>& Subscribers();
    // Inside the catch of a handler's exception: logs its type, text and the stack of the raise.
    static void LogHandlerException(const std::type_info& eventInterface, const IGlobalSubscriber& subscriber);
};

}  // namespace EventBusSystem
