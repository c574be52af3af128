#pragma once
#include <string>

namespace game {

// Where a message for the player goes when something went wrong that they must know about (their
// progress could not be read or saved). The popup manager implements it with its message popup;
// until one is given to SaveHealth, the messages go to the log.
class PlayerNoticeSink {
public:
    virtual ~PlayerNoticeSink() = default;
    // Shows `message` under `title` to the player, without waiting for them.
    virtual void ShowMessage(const std::string& title, const std::string& message) = 0;
};

}  // namespace game
