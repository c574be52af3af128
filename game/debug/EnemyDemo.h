#pragma once
#include <glm/glm.hpp>

namespace eng {
class App;
}  // namespace eng

namespace game {

class EnemyDemoDriver;

// `prankster --demo enemy`: the enemy's day in one room. He walks a short schedule past a Touch
// trap (the chair he sits on) and a Seen trap (the tree he looks at), springs each and repairs it,
// then sees the player standing in the open and chases and beats him. The run ends by itself once
// he has; each step is a log line.
class EnemyDemo {
public:
    // Builds the room into the App's active scene; the driver quits the App when the script is
    // done. Null when a prefab is missing or the room does not bake (logged).
    static EnemyDemoDriver* Build(eng::App& app);

    // Frames a headless run may take at most when none are asked for; the script needs about
    // half of them.
    static constexpr int kFrameLimit = 3000;
    static constexpr glm::vec3 kEnemyStart{-3.f, 0.f, -3.f};
    static constexpr glm::vec3 kTouchTrapAt{3.f, 0.f, -3.f};
    static constexpr glm::vec3 kSeenTrapAt{1.5f, 0.f, 0.f};
    static constexpr glm::vec3 kSpareTargetAt{-3.5f, 0.f, 3.5f};
    static constexpr glm::vec3 kPostAt{3.f, 0.f, 2.f};
    static constexpr glm::vec3 kPlayerAt{3.5f, 0.f, 4.f};
    static constexpr glm::vec3 kCameraPosition{0.f, 11.f, -9.f};
};

}  // namespace game
