#pragma once
#include "game/data/NrbfGraph.h"
#include "game/data/SaveRecordCodec.h"

namespace game {

// Maps a decoded object stream onto one save record. It looks only for the class, member and
// collection shapes that record is made of (any library name accepted), rebuilds dictionaries from
// their stored pairs alone, and refuses anything else: OtherType when the root is another type,
// Unreadable with the member at fault when the record is malformed.
class SaveRecordReader {
public:
    template <class T>
    [[nodiscard]] static SaveReadResult<T> Read(const NrbfGraph& graph);
};

}  // namespace game
