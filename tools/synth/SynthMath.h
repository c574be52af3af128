#pragma once

// The few transcendental functions the synthesiser needs, built from + - * / and floor only.
// The C library's sin and exp may differ in the last bit between library versions; these do not,
// which keeps every rendered clip byte-identical from one machine to the next.
namespace synth::math {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

[[nodiscard]] double Sin(double radians);
[[nodiscard]] double Cos(double radians);
[[nodiscard]] double Tan(double radians);
// Sine of a phase measured in turns (1 = a whole cycle).
[[nodiscard]] double SinTurns(double turns);
[[nodiscard]] double Exp(double x);
// Natural logarithm of a positive number (non-positive input gives a large negative value).
[[nodiscard]] double Log(double x);
[[nodiscard]] double Pow2(double x);
[[nodiscard]] double Tanh(double x);
// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend between semitones.
[[nodiscard]] double NoteHz(double midiNote);
[[nodiscard]] double DbToGain(double db);
[[nodiscard]] double Clamp(double x, double lo, double hi);
[[nodiscard]] double Lerp(double a, double b, double t);

}  // namespace synth::math
