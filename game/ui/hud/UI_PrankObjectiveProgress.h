#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

namespace game {

class GameManager;

// The level's prank counter at the top of the game screen: "done/total" and a bar that fills as
// traps are sprung. Both numbers are read from the game manager every frame, so the counter shows
// the level's real count as soon as the level is set up and never keeps a tally of its own.
class UI_PrankObjectiveProgress : public Singleton<UI_PrankObjectiveProgress> {
public:
    static constexpr float kFillSeconds = 0.35f;

    // Pranks sprung and pranks that win the level (currency traps are not counted).
    struct Tally {
        int done = 0;
        int total = 0;
        friend bool operator==(const Tally&, const Tally&) = default;
    };
    [[nodiscard]] static Tally TallyOf(const GameManager* manager);
    // "done/total", as every prank counter of the game writes it.
    [[nodiscard]] static std::string CounterText(Tally tally);

    eng::Ref<eng::Text> txtProgress;
    // Horizontal fill: the share of the pranks sprung.
    eng::Ref<eng::Image> imgProgress;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(Tally tally, bool animate);

    Tally shown{-1, -1};
};

}  // namespace game
