#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

struct AudioOptions {
    /// Off, or with no sound device to be had, everything works but nothing is heard.
    bool useDevice = true;
    /// Told of each effect that is played, heard or not.
    std::function<void(const std::string& fileName)> onEffect{};
};

/// Plays short sound effects.
class Audio {
public:
    explicit Audio(AudioOptions options);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    void preloadEffect(const std::string& fileName);
    /// Plays the effect once, at the volume of this moment to its end.
    void playEffect(const std::string& fileName);

    /// Volumes run from 0 to 1.
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume) { effectsVolume_ = volume; }
    void setMusicVolume(float volume) const;

private:
    AudioOptions options_;
    bool subsystemOpen_ = false;
    bool deviceOpen_ = false;
    float effectsVolume_ = 1;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
};

Audio& audio();

}  // namespace engine
