#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/PositionIndex.h"

namespace engine {

// A dictionary that keeps its entries in insertion order; the save file writes them in that order.
// Look-ups scan a few entries; past that, keys that can be hashed are found through an index, so a
// dictionary read from a file of many thousand entries costs no more per entry than a small one.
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
        if constexpr (Hashable) {
            if (entries_.size() > ScanLimit) {
                while (index_.Count() < entries_.size()) index_.Add(std::hash<Key>{}(entries_[index_.Count()].first), index_.Count());
                const size_t at = index_.Find(std::hash<Key>{}(key), [&](size_t position) { return entries_[position].first == key; });
                return at == PositionIndex::None ? nullptr : &entries_[at].second;
            }
        }
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const Value* Find(const Key& key) const { return const_cast<OrderedDictionary*>(this)->Find(key); }
    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
    bool Remove(const Key& key) {
        ForgetIndex();
        return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    void Clear() {
        ForgetIndex();
        entries_.clear();
    }
    size_t Count() const { return entries_.size(); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedDictionary& other) const { return entries_ == other.entries_; }

private:
    static constexpr bool Hashable = requires(const Key& key) { std::hash<Key>{}(key); };
    static constexpr size_t ScanLimit = 16;

    void ForgetIndex() { index_.Clear(); }

    std::vector<Entry> entries_;
    // Positions of the leading entries, kept up only once the dictionary outgrows a scan.
    PositionIndex index_;
};

}  // namespace engine
