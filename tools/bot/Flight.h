#pragma once

#include "bot/Board.h"

namespace zelvor {

/// Where a shot of any colour would end.
struct Landing {
    Board board;                      ///< without the birds and bubbles on its way
    std::optional<Board::Spot> spot;  ///< none if it finds no cell
    int degrees;                      ///< the middle of the angles that end so

    Board after(int colour) const;
};

/// The ways that a shot can fly at each whole degree, for following them through a board.
class Flights {
public:
    /// The ways reach up to this board's ceiling.
    Flights(const PlayScene& scene, const Board& board);

    /// One for each run of angles that end alike.
    std::vector<Landing> landingsOn(const Board& board) const;

private:
    struct Way {
        int degrees;
        std::vector<Vec2> points;  ///< where the shot is after each step, from the muzzle on
    };

    std::vector<Way> ways_;
};

}  // namespace zelvor
