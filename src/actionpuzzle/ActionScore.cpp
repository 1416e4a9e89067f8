#include "actionpuzzle/ActionScore.h"

#include <algorithm>
#include <cmath>

#include "Common.h"
#include "engine/core/Value.h"

namespace zelvor {
namespace {

// Three stars are for popping about this share of all the balls of a level and its shots, and dropping that.
constexpr float kPoppedShare = 0.6666667f;
constexpr float kDroppedShare = 0.4f;

}  // namespace

int ActionScore::threeStarScoreFor(int shotsAndBalls) {
    const auto balls = static_cast<float>(shotsAndBalls);
    // Fused, so that the sum is rounded only once before it is cut to an int.
    const float score =
        std::fma(balls * kPoppedShare, float{kPopPoints}, balls * kDroppedShare * kFallPoints);
    return Value(static_cast<double>(score)).asInt();
}

float ActionScore::share() const {
    if (points == 0) return 0;
    return score3Star == 0 ? 1 : static_cast<float>(points) / static_cast<float>(score3Star);
}

int ActionScore::stars() const {
    const float reached = share();
    return static_cast<int>(
        std::ranges::count_if(kStarShares, [reached](float at) { return reached >= at; }));
}

}  // namespace zelvor
