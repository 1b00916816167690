// The easing equations: plain formulas on doubles, with no guards beyond those the curves name.
#include "controls/AKEasing.h"

#include <cmath>

namespace AKEasing {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDefaultOvershoot = 1.70158;

// A value of -1 asks for the default overshoot of 1.70158; any other value, zero included, is used
// as given.
double overshoot(double s)
{
    return s == -1 ? kDefaultOvershoot : s;
}

// Amplitude and phase shift shared by the elastic curves.
void elasticShape(double c, double a, double p, double& amplitude, double& shift)
{
    // With an amplitude below the size of the change, the change itself is the amplitude and the
    // shift is a quarter period: c = 100, a = 0, p = 300 gives amplitude 100 and shift 75.
    if (a < std::fabs(c)) {
        amplitude = c;
        shift = p / 4;
    } else {
        amplitude = a;
        shift = p / kTwoPi * std::asin(c / a);
    }
}

} // namespace

// Each curve takes elapsed time t, start b, change c and duration d, and gives b at t = 0 and b +
// c at t = d. Linear example: t = 50, b = 10, c = 100, d = 200 gives 10 + 5000 / 200 = 35.
double linearTween(double t, double b, double c, double d)
{
    return b + (t * c) / d;
}

double easeInQuad(double t, double b, double c, double d)
{
    const double u = t / d;
    return b + c * u * u;
}

double easeOutQuad(double t, double b, double c, double d)
{
    const double u = t / d;
    // Halfway, u = 0.5 gives b - c * 0.5 * (-1.5) = b + 0.75c, ahead of the linear b + 0.5c.
    return b - c * u * (u - 2);
}

double easeInOutQuad(double t, double b, double c, double d)
{
    // w runs from 0 to 2; the first half ends at b + c/2 and the second starts there too: at w =
    // 1, (0)(-2) - 1 = -1 gives b + c/2, and at w = 2, (1)(-1) - 1 = -2 gives b + c.
    const double w = t / (d / 2);
    if (w < 1)
        return b + (c / 2) * w * w;
    return b - (c / 2) * ((w - 1) * (w - 3) - 1);
}

double easeInCubic(double t, double b, double c, double d)
{
    const double u = t / d;
    return b + c * u * u * u;
}

double easeOutCubic(double t, double b, double c, double d)
{
    const double v = t / d - 1;
    return b + c * (v * v * v + 1);
}

double easeInOutCubic(double t, double b, double c, double d)
{
    const double w = t / (d / 2);
    if (w < 1)
        return b + (c / 2) * w * w * w;
    const double v = w - 2;
    return b + (c / 2) * (v * v * v + 2);
}

double easeInQuart(double t, double b, double c, double d)
{
    const double u = t / d;
    return b + c * u * u * u * u;
}

double easeOutQuart(double t, double b, double c, double d)
{
    const double v = t / d - 1;
    return b - c * (v * v * v * v - 1);
}

double easeInOutQuart(double t, double b, double c, double d)
{
    const double w = t / (d / 2);
    if (w < 1)
        return b + (c / 2) * w * w * w * w;
    const double v = w - 2;
    return b - (c / 2) * (v * v * v * v - 2);
}

double easeInQuint(double t, double b, double c, double d)
{
    const double u = t / d;
    return b + c * u * u * u * u * u;
}

double easeOutQuint(double t, double b, double c, double d)
{
    const double v = t / d - 1;
    return b + c * (v * v * v * v * v + 1);
}

double easeInOutQuint(double t, double b, double c, double d)
{
    const double w = t / (d / 2);
    if (w < 1)
        return b + (c / 2) * w * w * w * w * w;
    const double v = w - 2;
    return b + (c / 2) * (v * v * v * v * v + 2);
}

double easeInSine(double t, double b, double c, double d)
{
    return b + c - c * std::cos(t / d * kHalfPi);
}

double easeOutSine(double t, double b, double c, double d)
{
    return b + c * std::sin(t / d * kHalfPi);
}

double easeInOutSine(double t, double b, double c, double d)
{
    return b - (c / 2) * (std::cos(kPi * t / d) - 1);
}

double easeInExpo(double t, double b, double c, double d)
{
    // The guard makes the start exact: the formula alone gives b + c * 2^-10 at t = 0, not b.
    if (t == 0)
        return b;
    return b + c * std::pow(2.0, 10 * (t / d - 1));
}

double easeOutExpo(double t, double b, double c, double d)
{
    // The same for the end: without it t = d gives b + c * (1 - 2^-10).
    if (t == d)
        return b + c;
    return b + c * (1 - std::pow(2.0, -10 * t / d));
}

double easeInOutExpo(double t, double b, double c, double d)
{
    if (t == 0)
        return b;
    if (t == d)
        return b + c;
    const double w = t / (d / 2);
    if (w < 1)
        return b + (c / 2) * std::pow(2.0, 10 * (w - 1));
    return b + (c / 2) * (2 - std::pow(2.0, -10 * (w - 1)));
}

double easeInCirc(double t, double b, double c, double d)
{
    const double u = t / d;
    // t has to stay within 0 to d; beyond that 1 - u * u turns negative and the square root gives
    // NaN.
    return b - c * (std::sqrt(1 - u * u) - 1);
}

double easeOutCirc(double t, double b, double c, double d)
{
    const double v = t / d - 1;
    return b + c * std::sqrt(1 - v * v);
}

double easeInOutCirc(double t, double b, double c, double d)
{
    const double w = t / (d / 2);
    if (w < 1)
        return b - (c / 2) * (std::sqrt(1 - w * w) - 1);
    const double v = w - 2;
    return b + (c / 2) * (std::sqrt(1 - v * v) + 1);
}

double easeInBack(double t, double b, double c, double d, double s)
{
    s = overshoot(s);
    const double u = t / d;
    // The curve first dips below b before rising: with the default overshoot, u = 0.5 gives b + c
    // * 0.25 * (1.35079 - 1.70158), about b - 0.088c.
    return b + c * u * u * ((s + 1) * u - s);
}

double easeOutBack(double t, double b, double c, double d, double s)
{
    s = overshoot(s);
    const double v = t / d - 1;
    return b + c * (v * v * ((s + 1) * v + s) + 1);
}

double easeInOutBack(double t, double b, double c, double d, double s)
{
    const double s2 = overshoot(s) * 1.525;
    const double w = t / (d / 2);
    if (w < 1)
        return b + (c / 2) * (w * w * ((s2 + 1) * w - s2));
    const double v = w - 2;
    return b + (c / 2) * (v * v * ((s2 + 1) * v + s2) + 2);
}

double easeInElastic(double t, double b, double c, double d, double a, double p)
{
    if (t == 0)
        return b;
    const double u = t / d;
    if (u == 1)
        return b + c;
    // This curve takes -1 as its default-period mark while the out and in-out curves take 0;
    // getEaseValue passes each its own mark. Default example: d = 1000 gives p = 300.
    if (p == -1)
        p = 0.3 * d;
    double amplitude, shift;
    // With the a of -1 or 0 that getEaseValue passes, the first branch of elasticShape applies
    // whenever c is not zero, so the amplitude equals c.
    elasticShape(c, a, p, amplitude, shift);
    const double v = u - 1;
    return b - amplitude * std::pow(2.0, 10 * v) * std::sin((v * d - shift) * kTwoPi / p);
}

double easeOutElastic(double t, double b, double c, double d, double a, double p)
{
    if (t == 0)
        return b;
    const double u = t / d;
    if (u == 1)
        return b + c;
    if (p == 0)
        p = 0.3 * d;
    double amplitude, shift;
    elasticShape(c, a, p, amplitude, shift);
    return b + c + amplitude * std::pow(2.0, -10 * u) * std::sin((u * d - shift) * kTwoPi / p);
}

double easeInOutElastic(double t, double b, double c, double d, double a, double p)
{
    if (t == 0)
        return b;
    const double w = t / (d / 2);
    // w equals 2 exactly when t equals d, giving the exact end value.
    if (w == 2)
        return b + c;
    if (p == 0)
        p = 0.45 * d;
    double amplitude, shift;
    elasticShape(c, a, p, amplitude, shift);
    const double v = w - 1;
    const double wave = std::sin((v * d - shift) * kTwoPi / p);
    if (w < 1)
        return b - 0.5 * amplitude * std::pow(2.0, 10 * v) * wave;
    return b + c + 0.5 * amplitude * std::pow(2.0, -10 * v) * wave;
}

double easeOutBounce(double t, double b, double c, double d)
{
    const double u = t / d;
    // 7.5625 is 2.75 squared, so each parabola peaks at c: at u = 1/2.75 the first segment reaches
    // exactly b + c, and at u = 1 the last gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
    if (u < 1 / 2.75)
        return b + c * 7.5625 * u * u;
    if (u < 2 / 2.75) {
        const double v = u - 1.5 / 2.75;
        return b + c * (7.5625 * v * v + 0.75);
    }
    if (u < 2.5 / 2.75) {
        const double v = u - 2.25 / 2.75;
        return b + c * (7.5625 * v * v + 0.9375);
    }
    const double v = u - 2.625 / 2.75;
    return b + c * (7.5625 * v * v + 0.984375);
}

double easeInBounce(double t, double b, double c, double d)
{
    // The bounce played backwards: at t = 0 it is b + c - c = b, and at t = d it is b + c - 0 = b
    // + c.
    return b + c - easeOutBounce(d - t, 0, c, d);
}

double easeInOutBounce(double t, double b, double c, double d)
{
    // Each half runs its bounce at double speed over half the change: the first half ends at b +
    // c/2, where the second half starts.
    if (t < d / 2)
        return b + 0.5 * easeInBounce(2 * t, 0, c, d);
    return b + 0.5 * easeOutBounce(2 * t - d, 0, c, d) + 0.5 * c;
}

double getEaseValue(int type, double t, double b, double c, double d)
{
    using Curve = double (*)(double, double, double, double);
    // The index into this table is the type number, so the order fixes the numbers 0 to 21 and
    // must not change; the curves with extra parameters follow as 22 to 30.
    static constexpr Curve kPlain[] = {
        linearTween,    easeInQuad,  easeOutQuad,  easeInOutQuad,  easeInCubic, easeOutCubic,
        easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
        easeInOutQuint, easeInSine,  easeOutSine,  easeInOutSine,  easeInExpo,  easeOutExpo,
        easeInOutExpo,  easeInCirc,  easeOutCirc,  easeInOutCirc,
    };
    constexpr int kPlainCount = int(sizeof(kPlain) / sizeof(kPlain[0]));
    if (type >= 0 && type < kPlainCount)
        return kPlain[type](t, b, c, d);
    switch (type) {
    case 22:
        return easeInElastic(t, b, c, d, -1, -1);
    case 23:
        return easeOutElastic(t, b, c, d, 0, 0);
    case 24:
        return easeInOutElastic(t, b, c, d, 0, 0);
    case 25:
        return easeInBack(t, b, c, d, -1);
    case 26:
        return easeOutBack(t, b, c, d, -1);
    case 27:
        return easeInOutBack(t, b, c, d, -1);
    case 28:
        return easeInBounce(t, b, c, d);
    case 29:
        return easeOutBounce(t, b, c, d);
    case 30:
        return easeInOutBounce(t, b, c, d);
    default:
        // An unknown type gives 0, not the start value b.
        return 0;
    }
}

} // namespace AKEasing
