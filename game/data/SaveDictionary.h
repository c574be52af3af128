#pragma once
#include "game/data/HashPrimes.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// A dictionary as the save files keep it: its entries in the order the platform's hash table
// enumerates them (insertion order, as nothing is ever removed from a saved table), plus the
// change count ("Version") and bucket count ("HashSize") it writes beside them. Setting and adding
// follow that table's counting and growth, so a record the game builds saves exactly as the
// platform would have saved it. Keys must be ordered (enumerations are).
template <class K, class V>
class SaveDictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    SaveDictionary() = default;

    [[nodiscard]] const V* Find(const K& key) const {
        const auto it = Lookup(key);
        return it == index.end() || it->first != key ? nullptr : &entries[it->second].second;
    }
    [[nodiscard]] V* Find(const K& key) {
        return const_cast<V*>(static_cast<const SaveDictionary&>(*this).Find(key));
    }
    [[nodiscard]] bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Inserts or overwrites, like the platform's indexer.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            Touch();
            return;
        }
        Insert(key, std::move(value));
    }
    // Inserts a new key; false, changing nothing, when the key is there already.
    bool Add(const K& key, V value) {
        if (Contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    void Clear() {
        if (entries.empty()) return;
        entries.clear();
        index.clear();
        Touch();
    }

    // For the reader: the entries in stored order with the stored counters. False, changing
    // nothing, when a key repeats. A bucket count too small for the entries is regrown the way the
    // table regrows while it reloads them.
    bool Assign(std::vector<Entry> stored, std::int32_t storedVersion, std::int32_t storedHashSize) {
        std::vector<std::pair<K, std::uint32_t>> sorted;
        sorted.reserve(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i) sorted.emplace_back(stored[i].first, static_cast<std::uint32_t>(i));
        // Tables built by adding keys in order arrive sorted; checking is cheaper than sorting.
        if (!std::is_sorted(sorted.begin(), sorted.end())) std::sort(sorted.begin(), sorted.end());
        const auto repeat = std::adjacent_find(sorted.begin(), sorted.end(),
                                               [](const auto& a, const auto& b) { return a.first == b.first; });
        if (repeat != sorted.end()) return false;
        entries = std::move(stored);
        index = std::move(sorted);
        version = storedVersion;
        hashSize = storedHashSize;
        if (hashSize < static_cast<std::int64_t>(entries.size()) || (hashSize == 0 && !entries.empty())) {
            hashSize = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) Grow(static_cast<std::int32_t>(i));
        }
        return true;
    }

    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    [[nodiscard]] const_iterator begin() const { return entries.begin(); }
    [[nodiscard]] const_iterator end() const { return entries.end(); }
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }
    [[nodiscard]] std::int32_t Version() const { return version; }
    [[nodiscard]] std::int32_t HashSize() const { return hashSize; }

    [[nodiscard]] bool operator==(const SaveDictionary& other) const {
        return entries == other.entries && version == other.version && hashSize == other.hashSize;
    }

private:
    using IndexEntry = std::pair<K, std::uint32_t>;

    [[nodiscard]] typename std::vector<IndexEntry>::const_iterator Lookup(const K& key) const {
        return std::lower_bound(index.begin(), index.end(), key,
                                [](const IndexEntry& e, const K& k) { return e.first < k; });
    }
    void Insert(const K& key, V value) {
        Grow(static_cast<std::int32_t>(entries.size()));
        index.insert(Lookup(key), IndexEntry{key, static_cast<std::uint32_t>(entries.size())});
        entries.emplace_back(key, std::move(value));
        Touch();
    }
    // Called before the entry number `count` goes in.
    void Grow(std::int32_t count) {
        if (hashSize == 0) {
            hashSize = HashPrimes::GetPrime(0);
        } else if (count >= hashSize) {
            hashSize = HashPrimes::ExpandPrime(count);
        }
    }
    void Touch() { version = static_cast<std::int32_t>(static_cast<std::uint32_t>(version) + 1u); }

    std::vector<Entry> entries;
    std::vector<IndexEntry> index;  // sorted by key, pointing into entries
    std::int32_t version = 0;
    std::int32_t hashSize = 0;
};

}  // namespace game
