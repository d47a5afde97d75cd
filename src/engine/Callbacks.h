#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace engine {

// An ordered list of callbacks invoked together, in the order they were added. Adding or removing
// while it runs affects the next invocation only. An exception from one callback is logged and the
// others still run.
template <class... Args>
class Callbacks {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        entries_.push_back({nextId_, std::move(callback)});
        return nextId_++;
    }
    void Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
    void Clear() { entries_.clear(); }
    // Drops every earlier callback and keeps only this one.
    int Set(Callback callback) {
        Clear();
        return Add(std::move(callback));
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) Engine::SafeInvoke([&] { e.callback(args...); });
    }

private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
