#pragma once
#include "game/data/NrbfGraph.h"
#include "game/data/SaveRecordCodec.h"

namespace game {

// Builds the object graph the platform's serialiser would see for a save record: our record
// classes in the game's library, lists and dictionaries as the platform's generic collections
// (with the one shared equality comparer per key type), enumerations and key/value pairs as value
// types. NrbfWriter turns the graph into the file.
class SaveRecordWriter {
public:
    template <class T>
    [[nodiscard]] static NrbfGraph Build(const T& record);
};

}  // namespace game
