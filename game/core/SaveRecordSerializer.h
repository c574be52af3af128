#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/SaveRecordCodec.h"

namespace game {

template <typename T>
struct NrbfSerializer;

// Every record a save file can hold goes through the object stream with the save files' own codec.
template <SaveRecordType T>
struct NrbfSerializer<T> {
    [[nodiscard]] static std::vector<std::uint8_t> Write(const T& record) { return SaveRecordCodec::Encode(record); }
    [[nodiscard]] static std::optional<T> Read(std::span<const std::uint8_t> bytes, std::string& error) {
        SaveReadResult<T> result = SaveRecordCodec::Decode<T>(bytes);
        if (result.status != SaveReadStatus::Ok || !result.record) {
            error = result.error.empty() ? "the stream holds another record" : result.error;
            return std::nullopt;
        }
        return std::move(result.record);
    }
};

}  // namespace game
