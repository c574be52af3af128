#pragma once
#include <string>

namespace eng {

// Opens the mixer on the system's sound device, or on SDL's dummy driver when the system has none,
// so a machine without a sound card (a server, a container, CI) still runs the game's audio code.
// The fallback is announced by exactly one warning line. Used by Audio::Init only.
class AudioDevice {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // True when the mixer is open; `driver` is the SDL audio driver in use ("dummy" after a fallback).
    [[nodiscard]] static bool Open(std::string& driver);
    static void Close();

private:
    [[nodiscard]] static bool TryOpen(std::string& error);
};

}  // namespace eng
