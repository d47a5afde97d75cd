#pragma once

namespace engine {

// The ease catalogue of the tweening library. Default stands for the library's default ease
// (Tweens::SetDefaultEase), resolved when a tween is made, so an editor field can leave it unnamed.
enum class Ease {
    Default,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction for a linear fraction t in [0, 1]: 0 at 0 and 1 at 1; back and elastic
// overshoot in between. Default reads as the current default ease.
float EaseValue(Ease ease, float t);

}  // namespace engine
