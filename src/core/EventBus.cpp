/*
 * Keeps, for each event interface, the list of objects that handle it, and lets objects join and
 * leave while an event is being raised. Subscribe and Unsubscribe ask EventBusHelper which
 * interfaces the concrete type has, then edit the matching lists. Removal during a raise only
 * blanks the entry; the outermost raise sweeps the blanks out when it ends.
 */
#include "core/EventBus.h"

#include <cxxabi.h>

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/StackTrace.h"
#include "engine/TypeName.h"

namespace EventBusSystem {

namespace {
std::unordered_map<std::type_index, std::vector<std::type_index>>& s_CashedSubscriberTypes() {
    static std::unordered_map<std::type_index, std::vector<std::type_index>> cache;
    return cache;
}
}  // namespace

IGlobalSubscriber::~IGlobalSubscriber() {
    // Every list is searched because the derived parts are gone by now: typeid would name only
    // this base, so the type cache could not tell where the object was filed.
    for (auto& [type, list] : EventBus::Subscribers()) list.RemoveAll(this);
}

template <class T>
void SubscribersList<T>::Remove(IGlobalSubscriber* subscriber) {
    auto it = std::find(List.begin(), List.end(), subscriber);
    if (it == List.end()) return;
    // Erasing here would shift later entries under RaiseEvent's index: with A, B, C, if A removes
    // itself at index 0, B moves to 0 and is skipped, and the fixed count of 3 runs past the end.
    if (Executing) {
        *it = nullptr;
        m_NeedsCleanUp = true;
    } else {
        List.erase(it);
    }
}

template <class T>
void SubscribersList<T>::RemoveAll(IGlobalSubscriber* subscriber) {
    while (std::find(List.begin(), List.end(), subscriber) != List.end()) Remove(subscriber);
}

template <class T>
void SubscribersList<T>::Cleanup() {
    if (!m_NeedsCleanUp) return;
    // Runs only once no raise of this interface is active, since it moves entries.
    std::erase(List, nullptr);
    m_NeedsCleanUp = false;
}

// The member templates are defined in this source file, so other files can link only against this
// instantiation.
template class SubscribersList<IGlobalSubscriber>;

const std::vector<std::type_index>& EventBusHelper::GetSubscriberTypes(IGlobalSubscriber* globalSubscriber) {
    auto& cache = s_CashedSubscriberTypes();
    std::type_index concrete = typeid(*globalSubscriber);
    auto it = cache.find(concrete);
    // The reference stays valid as the cache grows, because unordered_map does not move its
    // elements on a rehash.
    if (it != cache.end()) return it->second;
    std::vector<std::type_index> types;
    for (auto& t : globalSubscriber->eventInterfaces_)
        if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
    return cache.emplace(concrete, std::move(types)).first->second;
}

std::map<std::type_index, SubscribersList<IGlobalSubscriber>>& EventBus::Subscribers() {
    // The map is allocated once and never deleted, so subscribers destroyed during program exit
    // can still search it.
    static auto* s_Subscribers = [] {
        engine::Engine::AddResetHook([] { EventBus::Reset(); });
        return new std::map<std::type_index, SubscribersList<IGlobalSubscriber>>();
    }();
    return *s_Subscribers;
}

// Subscribing twice files the object twice, and Unsubscribe takes out one entry per list.
void EventBus::Subscribe(IGlobalSubscriber* subscriber) {
    for (auto& type : EventBusHelper::GetSubscriberTypes(subscriber)) Subscribers()[type].Add(subscriber);
}

void EventBus::Unsubscribe(IGlobalSubscriber* subscriber) {
    auto& all = Subscribers();
    for (auto& type : EventBusHelper::GetSubscriberTypes(subscriber)) {
        auto it = all.find(type);
        if (it != all.end()) it->second.Remove(subscriber);
    }
}

// The type cache is kept, as its content depends on the class alone. Not to be called during a
// raise, which holds a reference into this map.
void EventBus::Reset() { Subscribers().clear(); }

void EventBus::LogHandlerException(const std::type_info& eventInterface, const IGlobalSubscriber& subscriber) {
    const std::type_info* thrown = abi::__cxa_current_exception_type();
    std::string text;
    try {
        // Rethrows the exception being handled to reach its text; with none active this would end
        // the program.
        throw;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        // Not a std::exception: its type is all there is to tell.
    }
    // The handler's own frames are unwound by now; the stack shows who raised the event.
    engine::Debug::LogError(engine::Format("{0} threw {1} handling {2}: {3}\n{4}", engine::DemangledTypeName(typeid(subscriber)),
                                           thrown ? engine::QualifiedTypeName(*thrown) : "an exception of unknown type",
                                           engine::DemangledTypeName(eventInterface), text, engine::CaptureStackTrace(2)));
}

}  // namespace EventBusSystem
