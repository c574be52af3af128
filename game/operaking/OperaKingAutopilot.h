#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Plays the arena like a person with one button: presses start, then holds Space while the way
// the player faces leads clear of both chasers and either one of them is getting close or the
// spin points at about the roomiest spot of the arena, and lets go as soon as the way is not clear.
// It reads what is on screen only: where the characters stand, which way they move and which way
// the player faces. When the round ends it writes the result line.
class OperaKingAutopilot : public eng::Component {
public:
    static constexpr float kThreatRange = 4.f;
    static constexpr float kClearance = 1.6f;
    // How far ahead a chaser's movement is carried on, in seconds, when judging a dash.
    static constexpr float kLookAhead = 0.5f;

    // Puts an autopilot on an object kept across loads; it waits for the arena to appear.
    static OperaKingAutopilot& Attach();
    // How the last round ended: 1 won, 0 lost, -1 not over.
    [[nodiscard]] static int Outcome() { return outcome; }

    // Whether a dash from `from` facing `forward` keeps clear of both chasers.
    [[nodiscard]] static bool DashIsClear(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& a,
                                          const glm::vec3& b);
    // How far from the nearer chaser a dash from `from` facing `forward` ends.
    [[nodiscard]] static float DashEndRoom(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& a,
                                           const glm::vec3& b);
    // The most room any heading's dash would end in.
    [[nodiscard]] static float BestDashEndRoom(const glm::vec3& from, const glm::vec3& a, const glm::vec3& b);

protected:
    void Update() override;

private:
    void Hold(bool down);
    // Where a chaser will be shortly, from where it is and how it moved since the last frame.
    [[nodiscard]] glm::vec3 Ahead(const glm::vec3& now, glm::vec3& last) const;

    bool started = false;
    bool holding = false;
    bool reported = false;
    glm::vec3 lastEnemy{0.f};
    glm::vec3 lastDog{0.f};
    static inline int outcome = -1;
};

}  // namespace game
