#pragma once

#include <array>

namespace zelvor {

/// The points of an action-puzzle play, measured against the score that earns three stars.
struct ActionScore {
    static constexpr int kPopPoints = 20;
    static constexpr int kFallPoints = 30;
    static constexpr int kBonusPoints = 150;
    /// The shares of the three-star score at which the first, the second and the third star are earned.
    static constexpr std::array<float, 3> kStarShares{0.33333334f, 0.6666667f, 1};

    /// The three-star score of a level with this many shots and balls.
    static int threeStarScoreFor(int shotsAndBalls);

    /// The points as a share of the three-star score; any points at all make a three-star score of 0 full.
    float share() const;
    /// 0 to 3.
    int stars() const;

    int points = 0;
    int score3Star = 0;
};

}  // namespace zelvor
