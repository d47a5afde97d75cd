/*
 * Maps a linear fraction to an eased one with a closed formula for each ease. EaseValue settles
 * the two ends first and then picks the formula, so the formulas matter just between 0 and 1.
 * Bounce and elastic are built on their Out curves, and the In forms are those curves turned half
 * round, 1 - f(1 - t). Nothing is stored here; the one outside input is the default ease held by
 * Tweens.
 */
#include "engine/TweenEase.h"

#include <cmath>
#include <numbers>

#include "engine/Tween.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back eases overshoot: OutBack peaks near 1.1 at about t = 0.58.
constexpr float kBack = 1.70158f;
// InOutBack halves the height of each half curve, so it needs a larger constant to keep an
// overshoot of about a tenth of the range.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal curvature, each shifted so that it meets its neighbour at height 1, the
// floor of the bounce. For t = 0.5 the second applies: t becomes about -0.045 and the result is
// 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A decaying sine around 1. At t = 0 the sine is -1, giving 0, but at t = 1 about 1.0005 remains,
// so the exact end comes from EaseValue's check.
float OutElastic(float t) {
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    // Every ease meets the ends exactly, so a finished tween lands on its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        // Calls itself again, so it relies on DefaultEase() naming an ease other than Default.
        case Ease::Default: return EaseValue(Tweens::DefaultEase(), t);
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // Both halves give 0.5 at t = 0.5, so the curve has no step there; t = 0.75 gives 1 - 0.25
        // / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic: return 1 - OutElastic(1 - t);
        case Ease::OutElastic: return OutElastic(t);
        case Ease::InOutElastic: {
            // The phase makes the sine -1 at t = 0.5, where both branches then give 0.5.
            float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // 0.765625) / 2, about 0.117.
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached just by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace engine
