// The easing curves: their ends, the documented spot values and Qt's own curves where they agree.
#include "controls/AKEasing.h"

#include <QEasingCurve>

#include <gtest/gtest.h>

#include <cmath>

using AKEasing::getEaseValue;

TEST(AKEasing, EveryCurveStartsAtBAndEndsAtBPlusC)
{
    const double b = 120, c = -45, d = 150000;
    for (int type = 0; type <= 30; ++type) {
        EXPECT_NEAR(getEaseValue(type, 0, b, c, d), b, 1e-9) << "type " << type;
        EXPECT_NEAR(getEaseValue(type, d, b, c, d), b + c, 1e-9) << "type " << type;
    }
}

TEST(AKEasing, LinearSpotValuesOfTheMoveTask)
{
    EXPECT_NEAR(getEaseValue(0, 40000, 100, -50, 150000), 86.666666666666667, 1e-12);
    EXPECT_NEAR(getEaseValue(0, 40000, 400, 50, 150000), 413.33333333333333, 1e-12);
    // Time past the end is not clamped.
    EXPECT_NEAR(getEaseValue(0, 1.2 * 150000, 400, 50, 150000), 460, 1e-9);
}

TEST(AKEasing, NumbersOutsideTheTableGiveZeroNotB)
{
    for (int type : {31, -1, 1000})
        EXPECT_EQ(getEaseValue(type, 5, 100, 50, 10), 0) << type;
}

TEST(AKEasing, OutBounceTouchesTheEndAndFallsBackBetween)
{
    const double b = 10, c = 100, d = 2.75;
    // Touch points (the later parabola is used at a breakpoint) and the low points between them.
    const std::pair<double, double> points[] = {
        {1, b + c},    {2, b + c},        {2.5, b + c},         {2.75, b + c},
        {1.5, b + 75}, {2.25, b + 93.75}, {2.625, b + 98.4375},
    };
    for (const auto& [t, expected] : points)
        EXPECT_NEAR(getEaseValue(29, t, b, c, d), expected, 1e-9) << "t " << t;
    // Past the end the last parabola goes on.
    EXPECT_GT(getEaseValue(29, 3.0, b, c, d), b + c);
}

TEST(AKEasing, InBackDipsBelowTheStart)
{
    EXPECT_NEAR(getEaseValue(25, 0.5, 0, 1, 1), -0.0876975, 1e-7);
    EXPECT_NEAR(getEaseValue(25, 50, 200, 40, 100), 200 - 0.0876975 * 40, 1e-5);
}

TEST(AKEasing, ElasticCurvesWithoutChange)
{
    // Amplitude -1 is below |0|, so the amplitude becomes 0 and the curve stays at b.
    for (double t : {0.1, 0.37, 0.5, 0.93})
        EXPECT_EQ(getEaseValue(22, t, 7, 0, 1), 7) << t;
    // Curves 23 and 24 take amplitude 0, so asin(0 / 0) makes the middle not a number.
    EXPECT_TRUE(std::isnan(getEaseValue(23, 0.5, 7, 0, 1)));
    EXPECT_TRUE(std::isnan(getEaseValue(24, 0.5, 7, 0, 1)));
}

TEST(AKEasing, ExplicitParametersOfBackAndElastic)
{
    // The overshoot marker -1 and the overshoot itself give the same curve.
    EXPECT_EQ(AKEasing::easeOutBack(0.3, 0, 1, 1, -1), AKEasing::easeOutBack(0.3, 0, 1, 1, 1.70158));
    // An amplitude at least |c| shifts the wave by asin(c / a).
    const double a = 2, p = 0.3;
    const double s = p / (2 * M_PI) * std::asin(1 / a);
    EXPECT_NEAR(AKEasing::easeOutElastic(0.4, 0, 1, 1, a, p),
                1 + a * std::pow(2.0, -4) * std::sin((0.4 - s) * 2 * M_PI / p), 1e-12);
}

// Qt's curves on progress 0..1 against ours with b = 0, c = 1, d = 1.
TEST(AKEasing, MatchesQtWhereQtHasTheSameCurve)
{
    struct Case
    {
        int type;
        QEasingCurve::Type qt;
        double period = 0; // Qt's elastic curves share one default period
        double tolerance = 1e-12;
    };
    const Case cases[] = {
        {0, QEasingCurve::Linear},
        {1, QEasingCurve::InQuad},
        {2, QEasingCurve::OutQuad},
        {3, QEasingCurve::InOutQuad},
        {4, QEasingCurve::InCubic},
        {5, QEasingCurve::OutCubic},
        {6, QEasingCurve::InOutCubic},
        {7, QEasingCurve::InQuart},
        {8, QEasingCurve::OutQuart},
        {9, QEasingCurve::InOutQuart},
        {10, QEasingCurve::InQuint},
        {11, QEasingCurve::OutQuint},
        {12, QEasingCurve::InOutQuint},
        {13, QEasingCurve::InSine},
        {14, QEasingCurve::OutSine},
        {15, QEasingCurve::InOutSine},
        // Qt bends its exponential curves by a thousandth so that they meet 0 and 1 exactly.
        {16, QEasingCurve::InExpo, 0, 2e-3},
        {17, QEasingCurve::OutExpo, 0, 2e-3},
        {18, QEasingCurve::InOutExpo, 0, 2e-3},
        {19, QEasingCurve::InCirc},
        {20, QEasingCurve::OutCirc},
        {21, QEasingCurve::InOutCirc},
        {22, QEasingCurve::InElastic, 0.3, 1e-6},
        {23, QEasingCurve::OutElastic, 0.3, 1e-6},
        {24, QEasingCurve::InOutElastic, 0.45, 1e-6},
        {25, QEasingCurve::InBack, 0, 1e-8},
        {26, QEasingCurve::OutBack, 0, 1e-8},
        {27, QEasingCurve::InOutBack, 0, 1e-8}, // Qt scales s in single precision
        {28, QEasingCurve::InBounce, 0, 1e-9},
        {29, QEasingCurve::OutBounce, 0, 1e-9},
        {30, QEasingCurve::InOutBounce, 0, 1e-9},
    };
    for (const Case& test : cases) {
        QEasingCurve curve(test.qt);
        if (test.period > 0)
            curve.setPeriod(test.period);
        for (int step = 0; step <= 40; ++step) {
            const double u = step / 40.0;
            EXPECT_NEAR(getEaseValue(test.type, u, 0, 1, 1), curve.valueForProgress(u), test.tolerance)
                << "type " << test.type << " at " << u;
        }
    }
}
