#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "actionpuzzle/ItemKind.h"
#include "play/PlayScene.h"

namespace zelvor {

/// The bot's picture of a field, cheap to copy and to try a shot on. A puzzle field is one without items that
/// steps down. It only helps to choose: what a shot really does is for the game to say.
class Board {
public:
    /// A cell's number. Two rows take 25 numbers, so a step to a neighbour is the same from every cell, and
    /// one over the edge finds a spare cell that stays empty.
    using Spot = int;
    using Spots = std::vector<Spot>;
    static constexpr Spot kRight = 1;
    static constexpr Spot kDownLeft = 12;
    static constexpr Spot kDownRight = 13;
    static constexpr std::array kAround{-kRight, kRight, -kDownRight, -kDownLeft, kDownLeft, kDownRight};

    struct Slot {
        bool filled = false;
        std::int8_t kind = kTypeItemBallNormal;
        std::int8_t colour = BaseBall::kNoColour;
        std::int8_t meals = 0;  ///< of an eater

        bool is(ccTypeItemBall wanted) const { return filled && kind == wanted; }
        /// As one word, since searches do little else.
        bool operator==(Slot other) const { return std::bit_cast<int>(*this) == std::bit_cast<int>(other); }
    };

    /// What the screen shows of a field at rest.
    explicit Board(const PlayScene& scene);

    // Cells. The odd rows are those of family Two, so the ceiling is row 0 or 1.

    static constexpr Spot spotAt(int row, int column) { return ((row + 2) * kTwoRows + 1) / 2 + column; }
    static constexpr int rowOf(Spot spot) { return 2 * spot / kTwoRows - 2; }
    static constexpr int columnOf(Spot spot) { return spot - spotAt(rowOf(spot), 0); }
    int ceilingRow() const { return ceilingRow_; }
    /// Below this row there are no balls.
    int lastRow() const { return lastRow_; }
    int columnsOf(int row) const { return columns_[row % 2 == 0 ? 0 : 1]; }
    bool isInside(Spot spot) const { return columnOf(spot) < columnsOf(rowOf(spot)); }
    const Slot& operator[](Spot spot) const { return slots_[static_cast<std::size_t>(spot)]; }
    Spot spotCount() const { return static_cast<Spot>(slots_.size()); }

    // On screen

    Vec2 positionOf(Spot spot) const;
    /// The nearest row to a height, and the nearest column of a row; either may lie outside the field.
    int rowNear(float y) const;
    int columnNear(int row, float x) const;
    /// How many rows a ball of this row can still sink without losing the play; unlimited if it never sinks.
    float roomBelow(int row) const;

    // Play

    bool stepsDown() const { return shotsToStep_.has_value(); }
    bool isWon() const;
    bool isLost() const { return overflowed_ || roomBelow(lastRow_) < 0; }
    /// A shot comes to rest in an empty cell, and all that follows.
    void land(Spot spot, int colour);
    /// Takes these balls away, and all that hung from them.
    void destroy(const Spots& spots);

    /// Adds to `reached` all that its cells lead to through balls that `joins` accepts, and marks them all.
    template <class Joins>
    void spread(Spots& reached, std::vector<char>& marks, Joins joins) const {
        const auto mark = [&](Spot spot) {
            return std::exchange(marks[static_cast<std::size_t>(spot)], true);
        };
        for (const Spot spot : reached) mark(spot);
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const Spot step : kAround) {
                const Spot spot = reached[next] + step;
                if ((*this)[spot].filled && joins((*this)[spot]) && !mark(spot)) reached.push_back(spot);
            }
        }
    }
    std::vector<char> noMarks() const { return std::vector<char>(slots_.size()); }

    bool operator==(const Board&) const = default;

private:
    static constexpr int kTwoRows = kDownLeft + kDownRight;

    Slot& at(Spot spot) { return slots_[static_cast<std::size_t>(spot)]; }
    void put(Spot spot, Slot slot);
    bool holds(ccTypeItemBall kind) const;
    Spots rowSpots(int row) const;
    Spots groupOf(Spot spot) const;
    Spots withNeighbours(Spots spots) const;
    std::optional<Spot> findAround(Spot spot, ccTypeItemBall kind) const;

    void react(Spot shot);
    void pop(const Spots& group);
    void stick(Spot shot);
    void paint(const Spots& spots, std::int8_t colour);
    void countShot();

    int ceilingRow_;
    int lastRow_ = 0;
    std::array<int, 2> columns_;
    Vec2 origin_;   ///< of row 0, column 0
    Vec2 spacing_;  ///< of the columns and the rows
    std::optional<int> shotsToStep_;
    bool overflowed_ = false;
    std::vector<Slot> slots_;
};

}  // namespace zelvor
