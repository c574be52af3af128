#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// A list as the save files keep it: the items plus the capacity and the change count that the
// platform's generic list writes beside them (`_items`, `_size`, `_version`). Adding grows the
// capacity and counts the change the way that list does, so a record the game builds is written
// exactly as the platform would have written it, and a record read from a file keeps both numbers
// for the next save.
template <class T>
class SaveList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = typename std::vector<T>::iterator;

    SaveList() = default;

    void Add(T item) {
        if (static_cast<std::int64_t>(items.size()) == capacity) Grow(static_cast<std::int64_t>(items.size()) + 1);
        items.push_back(std::move(item));
        Touch();
    }
    void RemoveAt(std::size_t index) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        Touch();
    }
    void Clear() {
        items.clear();
        Touch();
    }

    // Capacity as the platform's setter takes it: never below the count; counts no change.
    void SetCapacity(std::int32_t value) {
        capacity = value < static_cast<std::int64_t>(items.size()) ? static_cast<std::int32_t>(items.size()) : value;
    }
    // For the reader: restores the stored change count.
    void SetVersion(std::int32_t value) { version = value; }

    [[nodiscard]] std::size_t size() const { return items.size(); }
    [[nodiscard]] bool empty() const { return items.empty(); }
    [[nodiscard]] T& operator[](std::size_t i) { return items[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return items[i]; }
    [[nodiscard]] iterator begin() { return items.begin(); }
    [[nodiscard]] iterator end() { return items.end(); }
    [[nodiscard]] const_iterator begin() const { return items.begin(); }
    [[nodiscard]] const_iterator end() const { return items.end(); }
    [[nodiscard]] const std::vector<T>& Items() const { return items; }
    [[nodiscard]] std::int32_t Capacity() const { return capacity; }
    [[nodiscard]] std::int32_t Version() const { return version; }

    [[nodiscard]] bool operator==(const SaveList&) const = default;

private:
    static constexpr std::int32_t kDefaultCapacity = 4;
    static constexpr std::int32_t kMaxLength = 0x7FEFFFFF;

    void Grow(std::int64_t min) {
        std::int64_t next = capacity == 0 ? kDefaultCapacity : std::int64_t{capacity} * 2;
        if (next > kMaxLength) next = kMaxLength;
        if (next < min) next = min;
        capacity = static_cast<std::int32_t>(next);
    }
    // The change count wraps like the platform's unchecked counter.
    void Touch() { version = static_cast<std::int32_t>(static_cast<std::uint32_t>(version) + 1u); }

    std::vector<T> items;
    std::int32_t capacity = 0;
    std::int32_t version = 0;
};

}  // namespace game
