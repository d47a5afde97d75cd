/*
 * Keeps one deque per priority in a map and hands items out from the smallest key. Enqueue creates
 * a priority's deque on demand and Dequeue erases it once drained, so every key in the map has at
 * least one item. SmallestKey, At and Count rely on that. Enqueuing a at 5, b at 2 and c at 5
 * gives back b, a, c.
 */
#pragma once

#include <climits>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Format.h"

namespace TraventCore {

// A map from integer priority to a first-in-first-out queue: the smallest priority leaves first,
// equal priorities in arrival order. The first type parameter only names the kind of priority.
template <class TPriority, class TValue>
class PriorityQueue {
public:
    void Enqueue(int priority, TValue value) { data[priority].push_back(std::move(value)); }

    TValue Dequeue() {
        int key = SmallestKey();
        // On an empty queue this throws std::out_of_range, before lastDenqueuedKey or the map has
        // changed.
        auto& queue = At(key);
        lastDenqueuedKey = key;
        TValue value = std::move(queue.front());
        queue.pop_front();
        // Erasing destroys the deque that `queue` refers to, so the value has to be moved out
        // first. A drained deque left behind would be chosen again and have no front.
        if (queue.empty()) data.erase(key);
        return value;
    }

    const TValue& Peek() const { return At(SmallestKey()).front(); }

    int GetCurrentPriority() const { return lastDenqueuedKey; }

    // The number of priorities that hold items, not the number of items.
    int Count() const { return static_cast<int>(data.size()); }

    std::string ToString() const {
        std::string out;
        for (auto& [priority, queue] : data) {
            out += std::to_string(priority) + "  : \n";
            for (auto& item : queue) out += "      " + ItemText(item) + "  \n";
            out += "\n";
        }
        return out;
    }

    [[noreturn]] bool Equals(const PriorityQueue&) const { throw std::logic_error("Not override yet"); }
    int GetHashCode() const { return 1768953197; }

private:
    int SmallestKey() const {
        // INT_MAX is also the answer for an empty map, where At then finds no such key and throws.
        // A real priority of INT_MAX still works.
        int smallest = INT_MAX;
        for (auto& [key, queue] : data)
            if (key < smallest) smallest = key;
        return smallest;
    }
    const std::deque<TValue>& At(int key) const {
        auto it = data.find(key);
        if (it == data.end())
            throw std::out_of_range("The given key '" + std::to_string(key) + "' was not present in the dictionary.");
        return it->second;
    }
    std::deque<TValue>& At(int key) { return const_cast<std::deque<TValue>&>(std::as_const(*this).At(key)); }

    static std::string ItemText(const TValue& item) {
        if constexpr (std::is_convertible_v<TValue, std::string>) {
            return item;
        } else if constexpr (requires { item.ToString(); }) {
            return item.ToString();
        } else if constexpr (requires { item->ToString(); }) {
            // A null pointer or handle prints as empty text instead of being dereferenced.
            return item ? item->ToString() : std::string();
        } else {
            return engine::ToText(item);
        }
    }

    std::map<int, std::deque<TValue>> data;
    // Stays 0 until the first Dequeue, which looks the same as having taken an item of priority 0.
    int lastDenqueuedKey = 0;
};

}  // namespace TraventCore
