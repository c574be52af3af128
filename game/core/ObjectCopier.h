#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// How a record type goes through the binary object stream (the save files' format). A record type
// takes part by specialising this with
//   static std::vector<std::uint8_t> Write(const T&);                        // throws on failure
//   static std::optional<T> Read(std::span<const std::uint8_t>, std::string& error);
template <typename T>
struct NrbfSerializer;

template <typename T>
concept NrbfSerializable = requires(const T& value, std::span<const std::uint8_t> bytes, std::string& error) {
    { NrbfSerializer<T>::Write(value) } -> std::convertible_to<std::vector<std::uint8_t>>;
    { NrbfSerializer<T>::Read(bytes, error) } -> std::convertible_to<std::optional<T>>;
};

// Deep copies of serialisable records: the record is written to an in-memory object stream and read
// back, so the copy shares nothing with the original, exactly as a save and reload would. A type that
// is not serialisable does not compile (the check is made when the call is built, not when it runs).
// A failure to write or read the stream throws std::runtime_error to the caller.
class ObjectCopier {
public:
    template <NrbfSerializable T>
    [[nodiscard]] static T Clone(const T& source) {
        const std::vector<std::uint8_t> stream = NrbfSerializer<T>::Write(source);
        std::string error;
        std::optional<T> copy = NrbfSerializer<T>::Read(std::span<const std::uint8_t>(stream), error);
        if (!copy) throw std::runtime_error("ObjectCopier: the copy could not be read back: " + error);
        return std::move(*copy);
    }

    // A none source gives none.
    template <NrbfSerializable T>
    [[nodiscard]] static std::unique_ptr<T> Clone(const T* source) {
        if (!source) return nullptr;
        return std::make_unique<T>(Clone(*source));
    }

    ObjectCopier() = delete;
};

}  // namespace game

// The save records take part through the save files' codec.
#include "game/core/SaveRecordSerializer.h"
