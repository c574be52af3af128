#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace eng {

bool AudioDevice::TryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts for the device, and every clip is 16-bit stereo at
    // one rate, which is what the pitch resampler works on.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool AudioDevice::Open(std::string& driver) {
    std::string error;
    if (!TryOpen(error)) {
        // The hint is forced over SDL_AUDIODRIVER only for this attempt, then handed back.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyError;
        const bool opened = TryOpen(dummyError);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            Log::Error("No sound device ({}) and SDL's dummy audio driver failed too ({}); audio is silent", error,
                       dummyError);
            return false;
        }
        Log::Warning("No sound device ({}); playing through SDL's dummy audio driver", error);
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver = name ? name : "";
    return true;
}

void AudioDevice::Close() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng
