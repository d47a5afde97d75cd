#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

// A small dictionary that keeps its entries in insertion order; the save file writes them in that
// order. Look-ups are linear, which suits the handful of entries it holds.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) (*this)[e.first] = e.second;
    }

    // The entry's value; a missing key is added at the end with a default value.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return entries_.emplace_back(key, Value{}).second;
    }
    Value* Find(const Key& key) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
    bool Remove(const Key& key) {
        return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
