#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bot/Strategy.h"
#include "harness/Harness.h"

namespace zelvor {

struct Level {
    Mode mode;
    int number;  ///< 1-based
};

/// The word for a mode in commands, scripts and file names.
std::string nameOf(Mode mode);

/// One play of a level in the real game, with the colours that a seed deals, made by touch alone.
class Deal {
public:
    Deal(Harness& game, Level level, std::uint32_t seed);

    /// Takes the shot, and waits for the field to come to rest or for the popup that ends the play.
    void shoot(Shot shot);
    /// Lets the bot play to the end.
    void playOut();

    bool isWon() const;
    int stars() const;
    const std::vector<Shot>& shots() const { return shots_; }
    /// All that has been done so far, for zelvor-drive.
    const std::string& script() const { return script_; }

private:
    void wait();

    Harness& game_;
    std::vector<Shot> shots_;
    std::string script_;
};

}  // namespace zelvor
