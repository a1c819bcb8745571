/*
 * Checks the easing curves, which turn a tween's progress from 0 to 1 into eased progress. One
 * suite holds each listed curve to the rules at and beyond the ends; the other pins single values
 * in between, where a wrong shape could still meet those rules. Both are driven by tables, so a
 * new curve is covered by adding a row to each.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseParams;
using engine::ease::Evaluate;

// Empty params mean the defaults of EaseParams.
struct EaseCase {
    const char* name;
    Ease ease;
    EaseParams params;
};
// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

// The last three rows bend OutElastic with an amplitude above one, one below one, and a period of
// zero, which must still give exact ends.
const EaseCase kEveryEase[] = {
    {"Linear", Ease::Linear, {}},
    {"InQuad", Ease::InQuad, {}},
    {"OutQuad", Ease::OutQuad, {}},
    {"InOutQuad", Ease::InOutQuad, {}},
    {"InCubic", Ease::InCubic, {}},
    {"OutCubic", Ease::OutCubic, {}},
    {"InOutCubic", Ease::InOutCubic, {}},
    {"InSine", Ease::InSine, {}},
    {"OutSine", Ease::OutSine, {}},
    {"InOutSine", Ease::InOutSine, {}},
    {"InBack", Ease::InBack, {}},
    {"OutBack", Ease::OutBack, {}},
    {"InOutBack", Ease::InOutBack, {}},
    {"InBounce", Ease::InBounce, {}},
    {"OutBounce", Ease::OutBounce, {}},
    {"InOutBounce", Ease::InOutBounce, {}},
    {"OutElastic", Ease::OutElastic, {}},
    {"OutElasticStrong", Ease::OutElastic, {.amplitude = 1.5f, .period = 0.3f}},
    {"OutElasticWeak", Ease::OutElastic, {.amplitude = 0.4f, .period = 0.45f}},
    {"OutElasticNoPeriod", Ease::OutElastic, {.amplitude = 1.2f, .period = 0.0f}},
};

class EveryEase : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared with EXPECT_EQ because a formula that only comes close would leave a
// finished tween a rounding error away from its target.
TEST_P(EveryEase, MapsTheEndsExactlyAndJoinsThemWithoutAJump) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(Evaluate(c.ease, 0.0f, c.params), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f, c.params), 1.0f);
    // Just inside the ends the curve must be close to them: a wrong phase or branch
    // constant shows up as a jump that the exact ends would hide.
    EXPECT_NEAR(Evaluate(c.ease, 1e-4f, c.params), 0.0f, 0.01f);
    // A margin of 0.01 over a step of 1e-4 admits slopes up to 100, which leaves room for steep
    // elastic and bounce curves.
    EXPECT_NEAR(Evaluate(c.ease, 1.0f - 1e-4f, c.params), 1.0f, 0.01f);
    // Out of range progress is clamped.
    EXPECT_EQ(Evaluate(c.ease, -0.5f, c.params), 0.0f);
    // Without the clamp InQuad would return 2.25 here.
    EXPECT_EQ(Evaluate(c.ease, 1.5f, c.params), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(kEveryEase),
                         [](const auto& info) { return std::string(info.param.name); });

// One point on one curve. For example, InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and
// InBounce at 0.5 is one minus OutBounce at 0.5, or 0.234375.
struct MidValue {
    const char* name;
    Ease ease;
    EaseParams params;
    float t;
    // May lie outside 0 to 1, as back and elastic curves overshoot.
    float expected;
};
void PrintTo(const MidValue& c, std::ostream* os) {
    *os << c.name;
}

// Values worked out by hand from the usual definitions.
const MidValue kMidValues[] = {
    {"LinearQuarter", Ease::Linear, {}, 0.25f, 0.25f},
    {"InQuadHalf", Ease::InQuad, {}, 0.5f, 0.25f},
    {"OutQuadHalf", Ease::OutQuad, {}, 0.5f, 0.75f},
    {"InOutQuadQuarter", Ease::InOutQuad, {}, 0.25f, 0.125f},
    {"InOutQuadThreeQuarters", Ease::InOutQuad, {}, 0.75f, 0.875f},
    {"InCubicHalf", Ease::InCubic, {}, 0.5f, 0.125f},
    {"OutCubicHalf", Ease::OutCubic, {}, 0.5f, 0.875f},
    {"InOutCubicQuarter", Ease::InOutCubic, {}, 0.25f, 0.0625f},
    {"InSineHalf", Ease::InSine, {}, 0.5f, 0.2928932f},
    {"OutSineHalf", Ease::OutSine, {}, 0.5f, 0.7071068f},
    {"InOutSineQuarter", Ease::InOutSine, {}, 0.25f, 0.1464466f},
    {"InBackHalf", Ease::InBack, {}, 0.5f, -0.0876975f},
    {"OutBackHalf", Ease::OutBack, {}, 0.5f, 1.0876975f},
    {"InOutBackQuarter", Ease::InOutBack, {}, 0.25f, -0.0996818f},
    {"InBackNoOvershootIsCubic", Ease::InBack, {.overshoot = 0.0f}, 0.5f, 0.125f},
    {"OutBounceFirstArc", Ease::OutBounce, {}, 0.2f, 0.3025f},
    {"OutBounceSecondArc", Ease::OutBounce, {}, 0.5f, 0.765625f},
    {"OutBounceThirdArc", Ease::OutBounce, {}, 0.9f, 0.988125f},
    {"InBounceHalf", Ease::InBounce, {}, 0.5f, 0.234375f},
    {"OutElasticQuarter", Ease::OutElastic, {}, 0.25f, 0.9116117f},
    {"OutElasticHalf", Ease::OutElastic, {}, 0.5f, 1.015625f},
    {"OutElasticLowAmplitudeReadsAsOne", Ease::OutElastic, {.amplitude = 0.5f}, 0.5f, 1.015625f},
    {"OutElasticStrongHalf",
     Ease::OutElastic,
     {.amplitude = 1.5f, .period = 0.3f},
     0.5f,
     0.9853673f},
};

class EaseMidValue : public ::testing::TestWithParam<MidValue> {};

// The expected values are rounded to about seven decimals, so the tolerance covers that rounding
// and float error but not a different constant.
TEST_P(EaseMidValue, MatchesTheKnownCurve) {
    const MidValue& c = GetParam();
    EXPECT_NEAR(Evaluate(c.ease, c.t, c.params), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ease, EaseMidValue, ::testing::ValuesIn(kMidValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
