#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Plays the arena like a person with one button: presses start, then holds Space while the way
// the player faces leads clear of both chasers and one of them is getting close, and lets go as
// soon as it does not. It reads positions only. When the round ends it writes the result line.
class OperaKingAutopilot : public eng::Component {
public:
    static constexpr float kThreatRange = 4.f;
    static constexpr float kClearance = 1.6f;

    // Puts an autopilot on an object kept across loads; it waits for the arena to appear.
    static OperaKingAutopilot& Attach();
    // How the last round ended: 1 won, 0 lost, -1 not over.
    [[nodiscard]] static int Outcome() { return outcome; }

    // Whether a dash from `from` facing `forward` keeps clear of both chasers.
    [[nodiscard]] static bool DashIsClear(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& a,
                                          const glm::vec3& b);

protected:
    void Update() override;

private:
    void Hold(bool down);

    bool started = false;
    bool holding = false;
    bool reported = false;
    static inline int outcome = -1;
};

}  // namespace game
