#include "tools/synth/SynthMath.h"

#include <cmath>

namespace synth::math {

namespace {

constexpr double kHalfPi = 0.5 * kPi;
constexpr double kLn2 = 0.69314718055994530942;
constexpr double kLog2Of10Over20 = 0.16609640474436811;  // log2(10) / 20

// Taylor series of sin on [-pi/2, pi/2]; the last term's error is below 1e-9, far under 16-bit noise.
double SinCore(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

}  // namespace

double Sin(double radians) {
    // Reduce to [-pi, pi], then fold onto [-pi/2, pi/2] where the series converges fast.
    double x = radians - kTwoPi * std::floor(radians / kTwoPi + 0.5);
    if (x > kHalfPi) {
        x = kPi - x;
    } else if (x < -kHalfPi) {
        x = -kPi - x;
    }
    return SinCore(x);
}

double Cos(double radians) { return Sin(radians + kHalfPi); }

double Tan(double radians) { return Sin(radians) / Cos(radians); }

double SinTurns(double turns) { return Sin(kTwoPi * (turns - std::floor(turns))); }

double Exp(double x) {
    if (x < -700.0) {
        return 0.0;
    }
    if (x > 700.0) {
        x = 700.0;
    }
    // e^x = 2^k * e^r with |r| <= ln2 / 2; ldexp is exact.
    const double k = std::floor(x / kLn2 + 0.5);
    const double r = x - k * kLn2;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 14; ++n) {
        term *= r / static_cast<double>(n);
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Log(double x) {
    if (x <= 0.0) {
        return -745.0;
    }
    // x = m * 2^e with m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(u) with u = (m - 1) / (m + 1) small.
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752) {
        m *= 2.0;
        --e;
    }
    const double u = (m - 1.0) / (m + 1.0);
    const double u2 = u * u;
    double term = u;
    double sum = u;
    for (int n = 3; n <= 25; n += 2) {
        term *= u2;
        sum += term / static_cast<double>(n);
    }
    return 2.0 * sum + static_cast<double>(e) * kLn2;
}

double Pow2(double x) { return Exp(x * kLn2); }

double Tanh(double x) {
    if (x > 20.0) {
        return 1.0;
    }
    if (x < -20.0) {
        return -1.0;
    }
    const double e = Exp(2.0 * x);
    return (e - 1.0) / (e + 1.0);
}

double NoteHz(double midiNote) { return 440.0 * Pow2((midiNote - 69.0) / 12.0); }

double DbToGain(double db) { return Pow2(db * kLog2Of10Over20); }

double Clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace synth::math
