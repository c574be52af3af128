#pragma once

namespace eng {

// Easing curves for tweens. The curves themselves come from tweeny; OutQuad is the default.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for linear progress t in [0, 1] (may overshoot for back and elastic curves).
[[nodiscard]] float Evaluate(Ease ease, float t);

}  // namespace eng
