#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The positions of a list's entries by a hash of their keys, for lists too long to scan: an
// open-addressing table of (hash, position) pairs, so adding an entry allocates nothing of its own.
// The caller keeps the keys and says which position holds the key it looks for.
class PositionIndex {
public:
    static constexpr size_t None = static_cast<size_t>(-1);

    // The first position added under `hash` for which `holdsKey(position)` is true, or None.
    template <class HoldsKey>
    size_t Find(size_t hash, HoldsKey holdsKey) const {
        if (slots.empty()) return None;
        for (size_t at = Spread(hash) & (slots.size() - 1);; at = (at + 1) & (slots.size() - 1)) {
            const auto& [slotHash, position] = slots[at];
            if (position == None) return None;
            if (slotHash == hash && holdsKey(position)) return position;
        }
    }

    void Add(size_t hash, size_t position) {
        // At most half full, so a search always ends on an empty slot soon.
        if (2 * (count + 1) > slots.size()) Resize(std::max<size_t>(32, 2 * slots.size()));
        Place(hash, position);
        ++count;
    }

    // Room for `entries` in all, so adding them never rebuilds the table.
    void Reserve(size_t entries) {
        size_t size = 32;
        while (size < 2 * entries) size *= 2;
        if (size > slots.size()) Resize(size);
    }

    void Clear() {
        slots.clear();
        count = 0;
    }

    size_t Count() const { return count; }

    // Every bit of the hash moved into every other, so hashes that differ in a few bits (as the
    // hash of an integer is the integer) land in slots far apart.
    static size_t Spread(size_t hash) {
        uint64_t h = hash;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }

private:
    void Place(size_t hash, size_t position) {
        size_t at = Spread(hash) & (slots.size() - 1);
        while (slots[at].second != None) at = (at + 1) & (slots.size() - 1);
        slots[at] = {hash, position};
    }

    void Resize(size_t size) {
        std::vector<std::pair<size_t, size_t>> old(size, {0, None});
        old.swap(slots);
        for (const auto& [hash, position] : old)
            if (position != None) Place(hash, position);
    }

    std::vector<std::pair<size_t, size_t>> slots;
    size_t count = 0;
};

}  // namespace engine
