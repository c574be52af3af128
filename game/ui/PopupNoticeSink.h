#pragma once
#include <string>

#include "game/data/PlayerNoticeSink.h"

namespace game {

// Tells the player about trouble with their files in the message popup (a plain notice with only
// its close button). Without a popup manager the message goes to the log instead.
class PopupNoticeSink : public PlayerNoticeSink {
public:
    void ShowMessage(const std::string& title, const std::string& message) override;
};

}  // namespace game
