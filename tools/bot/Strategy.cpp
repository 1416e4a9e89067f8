#include "bot/Strategy.h"

#include <algorithm>
#include <span>

#include "bot/Flight.h"

namespace zelvor {
namespace {

constexpr std::size_t kShotsFollowedUp = 3;
/// A shot's own result counts too, so that of two ways to the same end the quicker is taken.
constexpr float kFirstShotShare = 0.5f;

// What is left to do on a board, in balls.
constexpr float kDecided = 1e5f;
constexpr float kBirdCost = 14;
constexpr float kGroupCost = 3;
constexpr float kLoneBallCost = 2.5f;
constexpr float kMealCost = -1.5f;
/// Of a ball at the death line. It halves with every row of room.
constexpr float kDangerCost = 16;

struct Option {
    Shot shot;
    Board board;
    float cost;
};

float costOfItem(Board::Slot item) {
    return item.is(kTypeItemBallBird) ? kBirdCost : 1 + kMealCost * static_cast<float>(item.meals);
}

/// Each group of a colour takes a shot to clear, and a lone ball two.
float costOfGroups(const Board& board) {
    float cost = 0;
    auto counted = board.noMarks();
    Board::Spots group;
    for (Board::Spot spot = 0; spot < board.spotCount(); ++spot) {
        if (!board[spot].is(kTypeItemBallNormal) || counted[static_cast<std::size_t>(spot)]) continue;
        group.assign({spot});
        board.spread(group, counted, [first = board[spot]](Board::Slot other) { return other == first; });
        cost += kGroupCost + (group.size() == 1 ? kLoneBallCost : 0);
    }
    return cost;
}

float costOfRow(const Board& board, int row) {
    const float danger = kDangerCost * std::exp2(-board.roomBelow(row));
    float cost = 0;
    for (int column = 0; column < board.columnsOf(row); ++column) {
        const Board::Slot slot = board[Board::spotAt(row, column)];
        if (slot.filled) cost += costOfItem(slot) + danger;
    }
    return cost;
}

float costOf(const Board& board) {
    if (board.isLost()) return kDecided;
    if (board.isWon()) return -kDecided;
    float cost = costOfGroups(board);
    for (int row = board.ceilingRow(); row <= board.lastRow(); ++row) cost += costOfRow(board, row);
    return cost;
}

/// Different runs of angles often end in the same cell, and one of them will do.
void addOptions(std::vector<Option>& options, const std::vector<Landing>& landings, bool swap, int colour) {
    for (const Landing& landing : landings) {
        Board board = landing.after(colour);
        if (std::ranges::find(options, board, &Option::board) != options.end()) continue;
        const float cost = costOf(board);
        options.push_back({{swap, landing.degrees}, std::move(board), cost});
    }
}

float costAfterBestShot(const Option& option, const Flights& flights, int colour) {
    if (std::abs(option.cost) == kDecided) return option.cost;
    std::vector<Option> next;
    addOptions(next, flights.landingsOn(option.board), false, colour);
    return std::ranges::min_element(next, {}, &Option::cost)->cost;
}

}  // namespace

Shot chooseShot(const PlayScene& scene) {
    const int loaded = scene.getShot()->getIndexBallSprite();
    const int waiting = scene.getNextBall()->getIndexBallSprite();
    const Board board(scene);
    const Flights flights(scene, board);

    const std::vector<Landing> landings = flights.landingsOn(board);
    std::vector<Option> options;
    addOptions(options, landings, false, loaded);
    addOptions(options, landings, true, waiting);
    std::ranges::stable_sort(options, {}, &Option::cost);

    const auto best = std::span(options).first(std::min(options.size(), kShotsFollowedUp));
    for (Option& option : best) {
        const int otherBall = option.shot.swapFirst ? loaded : waiting;
        option.cost = kFirstShotShare * option.cost + costAfterBestShot(option, flights, otherBall);
    }
    return std::ranges::min_element(best, {}, &Option::cost)->shot;
}

}  // namespace zelvor
