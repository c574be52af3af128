/*
 * Joins the graph layer and the record layer into one trip between records and bytes. Writing
 * builds a graph with SaveRecordWriter and hands it to NrbfWriter; reading lets NrbfReader make
 * the graph and SaveRecordReader map it. Both decoders go through DecodeWith, which weighs the
 * mapping result against the damage found in the stream and settles the final status. The variant
 * forms add only the choice of type: std::visit when writing, FirstMatching when reading.
 */
#include "game/data/SaveRecordCodec.h"

#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"
#include "game/data/SaveRecordReader.h"
#include "game/data/SaveRecordWriter.h"

#include <cassert>
#include <type_traits>

namespace game {
namespace {

// Carries status and error over unchanged and wraps a record only when there is one, so a failed
// read has no record in the wider type either.
template <class T, class Source>
SaveReadResult<T> Convert(SaveReadResult<Source>&& r) {
    SaveReadResult<T> out;
    out.status = r.status;
    out.error = std::move(r.error);
    if (r.record) out.record = T(std::move(*r.record));
    return out;
}

// Tries the record types of AnySaveRecord from index I on.
template <std::size_t I = 0>
SaveReadResult<AnySaveRecord> FirstMatching(const NrbfGraph& graph) {
    if constexpr (I == std::variant_size_v<AnySaveRecord>) {
        SaveReadResult<AnySaveRecord> none;
        none.status = SaveReadStatus::OtherType;
        return none;
    } else {
        using T = std::variant_alternative_t<I, AnySaveRecord>;
        SaveReadResult<T> r = SaveRecordReader::Read<T>(graph);
        // Only OtherType moves on to the next type. A root of the right class with a broken member
        // ends the search as Unreadable and keeps its error. For a ScheduleClock stream, indices 0
        // to 4 give OtherType and index 5 gives the result.
        if (r.status != SaveReadStatus::OtherType) return Convert<AnySaveRecord>(std::move(r));
        return FirstMatching<I + 1>(graph);
    }
}

// Maps the whole records of `bytes` with `map`. A damaged stream counts only when the record in
// it came out whole; otherwise the damage is the reason it is unreadable.
template <class T, class Map>
SaveReadResult<T> DecodeWith(std::span<const std::uint8_t> bytes, Map&& map) {
    std::string damage;
    const std::optional<NrbfGraph> graph = NrbfReader::ReadWholeRecords(bytes, damage);
    SaveReadResult<T> result;
    // The graph is gone when this function returns, so the record must own its texts.
    if (graph) result = map(*graph);
    if (damage.empty()) return result;
    if (result.status == SaveReadStatus::Ok) {
        result.status = SaveReadStatus::Recovered;
        result.error = damage + ", after every value was read";
        return result;
    }
    // Even OtherType becomes Unreadable here, and the mapper's own message gives way to the
    // damage.
    result.record.reset();
    result.status = SaveReadStatus::Unreadable;
    result.error = std::move(damage);
    return result;
}

}  // namespace

template <class T>
std::vector<std::uint8_t> SaveRecordCodec::Encode(const T& record) {
    std::string error;
    auto bytes = NrbfWriter::Write(SaveRecordWriter::Build(record), error);
    // Where NDEBUG removes the assert, a failed write gives an empty vector.
    assert(bytes && "a save record always makes a well-typed graph");
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

template <class T>
SaveReadResult<T> SaveRecordCodec::Decode(std::span<const std::uint8_t> bytes) {
    return DecodeWith<T>(bytes, [](const NrbfGraph& graph) { return SaveRecordReader::Read<T>(graph); });
}

std::vector<std::uint8_t> SaveRecordCodec::EncodeAny(const AnySaveRecord& record) {
    return std::visit([](const auto& r) { return Encode(r); }, record);
}

SaveReadResult<AnySaveRecord> SaveRecordCodec::DecodeAny(std::span<const std::uint8_t> bytes) {
    return DecodeWith<AnySaveRecord>(bytes, [](const NrbfGraph& graph) { return FirstMatching(graph); });
}

// A new record type needs its own line: nothing follows the last one.
template <class T>
std::string_view SaveRecordCodec::RecordName() {
    if constexpr (std::is_same_v<T, ItemData>) return "ItemData";
    if constexpr (std::is_same_v<T, LevelDatas>) return "LevelDatas";
    if constexpr (std::is_same_v<T, SettingData>) return "SettingData";
    if constexpr (std::is_same_v<T, UserProfile>) return "UserProfile";
    if constexpr (std::is_same_v<T, ScheduleTaskList>) return "ScheduleTaskList";
    if constexpr (std::is_same_v<T, ScheduleClock>) return "ScheduleClock";
    if constexpr (std::is_same_v<T, FacebookUserData>) return "FacebookUserData";
    if constexpr (std::is_same_v<T, UserDataStructure>) return "UserDataStructure";
}

std::string_view SaveRecordCodec::RecordName(const AnySaveRecord& record) {
    // `r` is a const reference; without decay_t no is_same_v test would match.
    return std::visit([](const auto& r) { return RecordName<std::decay_t<decltype(r)>>(); }, record);
}

// The template bodies are in this file, so a record left off the list below would have no
// Decode<T> for other files to link to.
#define PRANKSTER_SAVE_RECORD(T)                                                                    \
    template std::vector<std::uint8_t> SaveRecordCodec::Encode<T>(const T&);                        \
    template SaveReadResult<T> SaveRecordCodec::Decode<T>(std::span<const std::uint8_t>);           \
    template std::string_view SaveRecordCodec::RecordName<T>();
PRANKSTER_SAVE_RECORD(ItemData)
PRANKSTER_SAVE_RECORD(LevelDatas)
PRANKSTER_SAVE_RECORD(SettingData)
PRANKSTER_SAVE_RECORD(UserProfile)
PRANKSTER_SAVE_RECORD(ScheduleTaskList)
PRANKSTER_SAVE_RECORD(ScheduleClock)
PRANKSTER_SAVE_RECORD(FacebookUserData)
PRANKSTER_SAVE_RECORD(UserDataStructure)
#undef PRANKSTER_SAVE_RECORD

}  // namespace game
