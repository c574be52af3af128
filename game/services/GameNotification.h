#pragma once
#include <string>

namespace game {

// One authored local notification: what the player reads and when it is due.
struct GameNotification {
    // When the delay starts counting.
    enum class When {
        // From the start-up, while the game runs: posted once the delay has passed.
        AfterStart,
        // From the moment the player leaves: posted if the game stays in the background that long;
        // on quitting it is only logged, as a quit desktop process cannot post later.
        OnLeave,
    };

    std::string id;
    std::string title;
    std::string body;
    // Seconds of real time, 0 or more.
    double delay = 0.0;
    When when = When::AfterStart;
};

}  // namespace game
