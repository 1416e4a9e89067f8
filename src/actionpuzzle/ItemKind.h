#pragma once

namespace zelvor {

/// What sits in a cell of the action-puzzle field. Level files store these numbers.
enum ccTypeItemBall {
    kTypeItemBallNormal,           ///< a coloured ball
    kTypeItemBallBird,             ///< to be freed; a shot flies through it
    kTypeItemBallBubble,           ///< bursts when hit; a shot flies through it
    kTypeItemBallWood,             ///< is simply in the way
    kTypeItemBallEater,            ///< eats a shot that lands beside it, and dies of the third
    kTypeItemBallBomber,           ///< destroys its neighbours
    kTypeItemBallDestroyRow,       ///< destroys its row
    kTypeItemBallCreateSameBall,   ///< turns a shot that sticks to it into its own kind
    kTypeItemBallEaterSameBall,    ///< takes the colour of a group that pops beside it
    kTypeItemBallStarDestroyBall,  ///< destroys every ball of the shot's colour
    kTypeItemBallSameBallShooter,  ///< spreads the shot's colour over its neighbours
};

inline constexpr int kItemKindCount = kTypeItemBallSameBallShooter + 1;

}  // namespace zelvor
