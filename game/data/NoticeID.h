#pragma once
#include <cstdint>

namespace game {

// Which badges a notice message switches. New badge kinds get their own number here.
enum class NoticeID : std::int32_t {
    Max_Notice_ID = 0,
};

}  // namespace game
