#pragma once

#include <array>
#include <span>
#include <vector>

#include "play/AnimationBall.h"
#include "play/FieldBall.h"
#include "play/TargetBallBase.h"

namespace zelvor {

/// What all three fields are made of: the cells and their neighbours, the cell a shot is offered, the search
/// for a match, and the fall of whatever no longer hangs from the ceiling row.
class BallField : public TargetBallBase {
public:
    using Balls = std::vector<FieldBall*>;

    static constexpr std::size_t kSmallestMatch = 3;

    /// Loses the play, once.
    void HandleGameOver() final;
    void PauseGamePlay() override { pause(); }
    void ResumeGamePlay() override { resume(); }
    int RandomIndexTypeBall() override;

    /// The balls in play: family One row by row, then family Two.
    Balls ballsInGrids() const;
    float lowestReach() const override;
    /// Null for an empty cell, and for one outside the rows in use.
    FieldBall* ballAt(Cell cell) const;
    Vec2 positionOf(Cell cell) const { return families[cell.family].positions.get(cell.row, cell.column); }
    int screenRowOf(Cell cell) const { return 2 * cell.row + (cell.family == topType ? 0 : 1); }
    int rowsOf(typeArrContainerBall family) const { return families[family].rows; }
    int columnsOf(typeArrContainerBall family) const { return families[family].columns; }
    const std::vector<int>& getColoursPresent() const { return coloursPresent; }

protected:
    struct Geometry {
        float spacingX;  ///< between the cells of a row
        float rowStep;   ///< between screen rows
        int colsOne;
        int colsTwo;
        int rowsOne;
        int rowsTwo;
        float xOne;  ///< of column 0
        float xTwo;
        float yTop;  ///< of the ceiling row
    };

    struct Family {
        Family(int rowCount, int columnCount, float firstX)
            : rows(rowCount), columns(columnCount), x(firstX), positions(columnCount), grid(columnCount) {}

        int rows;  ///< in use
        int columns;
        float x;
        CellTable<Vec2> positions;
        CellTable<FieldBall*> grid;
    };

    enum class Side { Left, Right };

    /// How a shot lies to the ball it touched.
    struct Approach {
        Side side;
        float angle;  ///< 0 straight below, 90 level, 135 straight above
    };

    explicit BallField(const Geometry& geometry);

    void addFlash();
    void addCeilingLine();

    // Cells

    /// Fills a family's table of positions down to `lastRow`, raised by `shift`.
    void layOut(typeArrContainerBall family, int lastRow, float shift = 0);
    /// Where a cell lies before any shift.
    Vec2 nominalPosition(Cell cell) const;
    Cell beside(Cell cell, Side side) const;
    Cell above(Cell cell, Side side) const;
    Cell below(Cell cell, Side side) const;
    Cell withinColumns(Cell cell) const;
    bool isOutermost(Cell cell, Side side) const;

    // Balls

    /// Puts a ball in play at a cell's position, not yet in the grid.
    void seat(FieldBall* ball, Cell cell) const;
    /// Enters a seated ball in the grid, over whatever was there, and lists its colour.
    void store(FieldBall* ball);
    /// Takes a ball off its cell.
    virtual void DisableItemBall(FieldBall* ball);
    void InitCountCurrentTypeBall(const FieldBall* ball);
    void ResetCurrentTypeBall();
    /// Empties the lists that the searches of one shot have left behind.
    void ResetTotalTargetBall();
    /// No plain ball is left.
    bool IsWinGame() const;

    // Attaching a shot

    /// Puts the shot into a cell and runs all that follows; false if the cell is taken.
    virtual bool AddBallTarget(Cell cell, int colourIndex) = 0;
    static Approach approachOf(const BaseBall* shot, const FieldBall* touched);
    /// Offers the shot the cell above the touched one and then the cell beside it, as far as its angle
    /// allows.
    bool attachAboveOrBeside(Cell touched, Approach approach, int colourIndex);
    /// Offers the shot the nearest cell of the ceiling row, and no other.
    bool attachToCeiling(const BaseBall* shot);

    // Matching and falling

    /// Gathers the new ball's group in `matchGroup`. One large enough to pop is out of play from now on,
    /// though still in its cells; a smaller one stays, with the stick sound.
    bool findMatch(FieldBall* ball);
    /// Drops every cluster that hung only from these balls, which are out of play but still in their cells.
    void dropUnsupportedAround(std::span<FieldBall* const> removed);
    /// Takes `matchGroup` off the field, with the destroy sound.
    void popMatch();
    virtual void onBallFell() {}
    virtual void onBallPopped() {}

    /// Wins the play, once.
    void HandleGameWin();
    /// Keeps what a win has earned, before the scene hears of it, and returns its stars.
    virtual int keepWin() { return 0; }
    /// Keeps what a loss leaves, before the scene hears of it.
    virtual void keepLoss() {}

    const float spacingX;
    const float rowStep;
    const float yTop;
    const float ySecond;
    typeArrContainerBall topType = kTypeArrContainerBallOne;
    std::array<Family, 2> families;
    Balls matchGroup;
    AnimationBall* flash = nullptr;

private:
    using Pair = std::array<Cell, 2>;

    // From a row of one family to the row of the other that lies just below it
    int rowOffsetOneToTwo() const { return topType == kTypeArrContainerBallOne ? 0 : 1; }
    int rowOffsetTwoToOne() const { return 1 - rowOffsetOneToTwo(); }

    Pair sidePair(Cell cell) const;
    Pair upperPair(Cell cell) const;
    Pair lowerPair(Cell cell) const;

    template <class Joins>
    void floodFill(FieldBall* start, Balls& reached, Joins joins);
    bool isVisited(const FieldBall* ball) const;
    void visit(const FieldBall* ball);
    void collect(const Pair& pair);
    void InitChildBallDie(const FieldBall* ball) { collect(lowerPair(ball->getIndexBallInArr())); }
    void InitLeftRightBallDie(const FieldBall* ball) { collect(sidePair(ball->getIndexBallInArr())); }
    void InitTopBallDie(const FieldBall* ball) { collect(upperPair(ball->getIndexBallInArr())); }
    void HandleEateBallFollowDie(FieldBall* start);
    /// Ends the play and freezes the field. False if the play had already ended.
    bool endPlay();

    Balls neighbours;
    Balls fallQueue;
    /// A search's own marks: the cells that hold the stamp of the search at hand have been reached by it.
    std::array<CellTable<unsigned>, 2> visitStamps;
    unsigned searchStamp = 0;
    /// Each colour of the plain balls once, in order of first appearance.
    std::vector<int> coloursPresent;
};

}  // namespace zelvor
