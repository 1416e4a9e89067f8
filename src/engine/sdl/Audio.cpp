/*
 * Loads sound effects on first use, keeps them by file name and plays them through SDL_mixer.
 * Without an open device the same calls still check files and tell the listener, but load and play
 * nothing.
 */
#include "engine/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sdl/Hush.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

// Loads the whole file only to see whether SDL accepts it. This needs no device, so a broken file
// is reported on a silent machine too.
bool isWaveFile(const Path& path) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &samples, &length)) return false;
    SDL_FreeWAV(samples);
    return true;
}

}  // namespace

Audio::Audio(AudioOptions options) : options_(std::move(options)) {
    if (!options_.useDevice) return;
    const Hush hush;
    // Closing the subsystem takes longer than the failed search for a device did, so even without one it
    // stays open until the end, and start-up does not wait for it.
    subsystemOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    deviceOpen_ =
        subsystemOpen_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
}

Audio::~Audio() {
    // The chunks must be freed while the mixer is still open, so this comes before closing it.
    effects_.clear();
    if (deviceOpen_) Mix_CloseAudio();
    if (subsystemOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::preloadEffect(const std::string& fileName) {
    // The entry stays even when its chunk is null, so a broken file is checked and reported just
    // once.
    const auto [entry, isNew] = effects_.try_emplace(fileName);
    if (!isNew) return;
    const Path path = resources().pathOf(fileName);
    if (!isWaveFile(path)) {
        resources().reportBroken(fileName);
    } else if (deviceOpen_) {
        entry->second.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    }
}

void Audio::playEffect(const std::string& fileName) {
    preloadEffect(fileName);
    if (options_.onEffect) options_.onEffect(fileName);
    // Null when the file is broken or there is no device. The listener has been told by then.
    Mix_Chunk* effect = effects_[fileName].get();
    if (!effect || effectsVolume_ == 0) return;
    Mix_VolumeChunk(effect, mixerVolume(effectsVolume_));
    Mix_PlayChannel(kAnyChannel, effect, 0);
}

void Audio::setMusicVolume(float volume) const {
    if (deviceOpen_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace engine
