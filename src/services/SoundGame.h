/*
 * Ties each cue of play to one sound file and passes it to the shared audio object, keeping no
 * state of its own, so the calls are static and no instance can be made.
 */
#pragma once

#include "Common.h"
#include "engine/sdl/Audio.h"

namespace zelvor {

/// The game's sound cues, so that nobody else names a sound file.
class SoundGame {
public:
    SoundGame() = delete;

    // Lists the file constants by hand, so a cue added below is loaded ahead only if it is named
    // here as well.
    static void preload() {
        for (const char* file : {kDestroy, kLose, kStick, kWin, kClick}) audio().preloadEffect(file);
    }

    static void playSoundDestroyBall() { audio().playEffect(kDestroy); }
    static void playSoundStickBall() { audio().playEffect(kStick); }
    static void playSoundLoseGame() { audio().playEffect(kLose); }
    static void playSoundWinGame() { audio().playEffect(kWin); }
    static void playSoundClick() { audio().playEffect(kClick); }

private:
    static constexpr const char* kDestroy = "sounds/destroyBall.wav";
    static constexpr const char* kLose = "sounds/lose.wav";
    static constexpr const char* kStick = "sounds/stick.wav";
    static constexpr const char* kWin = "sounds/winGame.wav";
    static constexpr const char* kClick = "sounds/click_button.wav";
};

}  // namespace zelvor
