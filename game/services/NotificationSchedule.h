#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/GameNotification.h"

namespace game {

// The authored list of local notifications (assets/notifications/schedule.json):
//   {"notifications": [{"id": "come_back", "title": "...", "body": "...", "delay": 86400,
//                       "when": "OnLeave"}]}
// Read strictly, like all content: an unknown key, a missing or mistyped field, a negative delay,
// an unknown "when" or a repeated id refuses the whole file with one reason naming the file and
// the JSON path ("notifications/schedule.json: /notifications/1/delay: ..."). A refused schedule
// is no schedule: posting half of what the author meant would be worse than posting nothing.
class NotificationSchedule {
public:
    // The schedule in `text`, named `fileName` in errors; none with `error` set when refused.
    [[nodiscard]] static std::optional<NotificationSchedule> Parse(std::string_view text, const std::string& fileName,
                                                                   std::string& error);
    // The file at `file`, named in errors by `fileName`; a missing file is refused too.
    [[nodiscard]] static std::optional<NotificationSchedule> Load(const std::filesystem::path& file,
                                                                  const std::string& fileName, std::string& error);

    [[nodiscard]] const std::vector<GameNotification>& entries() const { return list; }

private:
    std::vector<GameNotification> list;
};

}  // namespace game
