/*
 * Keeps a field's balls in two grids, the families, whose rows alternate down the screen, and
 * works out where a shot sticks, what matches and what falls. findMatch gathers a colour group and
 * marks it dead, popMatch takes that group out of the grids, and dropUnsupportedAround drops
 * clusters that no longer reach the ceiling row. Both searches run through floodFill and share its
 * visit stamps. Each ball carries its own cell, which the grids and the searches rely on, so that
 * cell must be set before the ball is stored.
 */
#include "play/BallField.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "services/SoundGame.h"
#include "state/ManagerGame.h"
#include "ui/Layout.h"

namespace zelvor {
namespace {

constexpr Picture kCeilingLine{"bound_line.png", {240, 709.75f}, kZCeilingLine};

// Contact angles: a shot is offered the cell beside a ball past the first, the one above past the second.
constexpr float kDiagonal = 45;
constexpr float kLevel = 90;
constexpr float kOverhead = 135;

// Below the touched ball the angle grows from 0 straight under it towards 90 at its side; above
// it, from just over 45 up to 135 overhead. An offset of (10, -10) gives 45, and (10, 10) gives
// 90.
float contactAngle(Vec2 offset) {
    const float across = std::abs(offset.x);
    const float up = std::abs(offset.y);
    if (offset.y == 0) return kLevel;
    if (offset.y < 0) return std::atan2(across, up) * kDegreesPerRadian;
    return offset.x == 0 ? kOverhead : kDiagonal + std::atan2(up, across) * kDegreesPerRadian;
}

// Only marks the balls; the grids hold them until DisableItemBall.
void leavePlay(const BallField::Balls& balls) {
    for (FieldBall* ball : balls) ball->setIsDie(true);
}

}  // namespace

// ySecond is worked out from the members yTop and rowStep, so both must be declared before it.
BallField::BallField(const Geometry& geometry)
    : spacingX(geometry.spacingX),
      rowStep(geometry.rowStep),
      yTop(geometry.yTop),
      ySecond(yTop - rowStep),
      families{Family(geometry.rowsOne, geometry.colsOne, geometry.xOne),
               Family(geometry.rowsTwo, geometry.colsTwo, geometry.xTwo)},
      visitStamps{CellTable<unsigned>(geometry.colsOne), CellTable<unsigned>(geometry.colsTwo)} {}

void BallField::addFlash() {
    flash = addChild(AnimationBall::createEntity());
    flash->setGlobalZ(kZFlash);
}

void BallField::addCeilingLine() {
    addChild(makePicture(kCeilingLine));
}

// Cells

Vec2 BallField::nominalPosition(Cell cell) const {
    // The families take turns, so rows of the same family lie two steps apart. With a rowStep of
    // 36, row 1 of the top family is 72 below yTop, and row 0 of the other is 36 below it.
    const float firstY = cell.family == topType ? yTop : ySecond;
    return {families[cell.family].x + static_cast<float>(cell.column) * spacingX,
            firstY - 2 * rowStep * static_cast<float>(cell.row)};
}

void BallField::layOut(typeArrContainerBall family, int lastRow, float shift) {
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column < columnsOf(family); ++column) {
            families[family].positions.set(row, column,
                                           nominalPosition({row, column, family}) + Vec2{0, shift});
        }
    }
}

Cell BallField::beside(Cell cell, Side side) const {
    return {cell.row, cell.column + (side == Side::Left ? -1 : 1), cell.family};
}

// Family Two sits half a cell to the right of One: below column 3 of One are columns 2 and 3 of
// Two, and below column 3 of Two are columns 3 and 4 of One. The result may lie outside the grid.
Cell BallField::below(Cell cell, Side side) const {
    const int column = side == Side::Left ? cell.column : cell.column + 1;
    if (cell.family == kTypeArrContainerBallOne) {
        return {cell.row + rowOffsetOneToTwo(), column - 1, kTypeArrContainerBallTwo};
    }
    return {cell.row + rowOffsetTwoToOne(), column, kTypeArrContainerBallOne};
}

// The cells above have the same columns as those below and lie two screen rows higher, which is
// one row of their family. From the top this gives row -1.
Cell BallField::above(Cell cell, Side side) const {
    Cell upper = below(cell, side);
    --upper.row;
    return upper;
}

// Corrects the column alone; the row may still be out of range.
Cell BallField::withinColumns(Cell cell) const {
    return {cell.row, std::clamp(cell.column, 0, columnsOf(cell.family) - 1), cell.family};
}

bool BallField::isOutermost(Cell cell, Side side) const {
    return cell.column == (side == Side::Left ? 0 : columnsOf(cell.family) - 1);
}

BallField::Pair BallField::sidePair(Cell cell) const {
    return {beside(cell, Side::Left), beside(cell, Side::Right)};
}

BallField::Pair BallField::upperPair(Cell cell) const {
    return {above(cell, Side::Left), above(cell, Side::Right)};
}

/// Below family One the right cell comes first. That decides which falling ball gets which random toss.
BallField::Pair BallField::lowerPair(Cell cell) const {
    if (cell.family == kTypeArrContainerBallOne) return {below(cell, Side::Right), below(cell, Side::Left)};
    return {below(cell, Side::Left), below(cell, Side::Right)};
}

// Balls

FieldBall* BallField::ballAt(Cell cell) const {
    // The neighbour functions do not check their results, so cells beyond the edges are caught
    // here and count as empty.
    const Family& family = families[cell.family];
    const bool inside =
        cell.row >= 0 && cell.row < family.rows && cell.column >= 0 && cell.column < family.columns;
    return inside ? family.grid.get(cell.row, cell.column) : nullptr;
}

BallField::Balls BallField::ballsInGrids() const {
    Balls balls;
    for (const Family& family : families) {
        // A null pointer tests false, so empty cells are left out.
        std::ranges::copy_if(family.grid.values(), std::back_inserter(balls), std::identity());
    }
    return balls;
}

// Infinity for an empty field, so it compares as higher than any line.
float BallField::lowestReach() const {
    float lowest = std::numeric_limits<float>::infinity();
    for (const Family& family : families) {
        for (const FieldBall* ball : family.grid.values()) {
            if (ball) lowest = std::min(lowest, ball->lowestReach());
        }
    }
    return lowest;
}

// Does not touch the grid; store does that, from the cell set here.
void BallField::seat(FieldBall* ball, Cell cell) const {
    ball->setPosition(positionOf(cell));
    ball->setIsDie(false);
    ball->setIndexBallInArr(cell);
}

void BallField::store(FieldBall* ball) {
    const auto [row, column, family] = ball->getIndexBallInArr();
    families[family].grid.set(row, column, ball);
    InitCountCurrentTypeBall(ball);
}

// The ball keeps its own cell. coloursPresent is not recounted, so a colour that has just gone
// stays listed until ResetCurrentTypeBall.
void BallField::DisableItemBall(FieldBall* ball) {
    const auto [row, column, family] = ball->getIndexBallInArr();
    families[family].grid.set(row, column, nullptr);
}

void BallField::InitCountCurrentTypeBall(const FieldBall* ball) {
    if (!ball || !ball->isPlain()) return;
    const int index = ball->getIndexBallSprite();
    if (std::ranges::find(coloursPresent, index) == coloursPresent.end()) coloursPresent.push_back(index);
}

void BallField::ResetCurrentTypeBall() {
    coloursPresent.clear();
    // A shot that is about to open a new row does not count yet.
    for (const FieldBall* ball : ballsInGrids()) InitCountCurrentTypeBall(ballAt(ball->getIndexBallInArr()));
}

void BallField::ResetTotalTargetBall() {
    neighbours.clear();
    matchGroup.clear();
}

// Each colour is listed once, so its chance does not depend on how many balls have it. The
// unsigned cast keeps the index from being negative.
int BallField::RandomIndexTypeBall() {
    if (coloursPresent.empty()) return 0;
    return coloursPresent[static_cast<std::size_t>(chance().next()) % coloursPresent.size()];
}

// Balls that are not plain may remain. A match marked dead still counts until popMatch has taken
// it out.
bool BallField::IsWinGame() const {
    return std::ranges::none_of(ballsInGrids(), &FieldBall::isPlain);
}

// Attaching a shot

BallField::Approach BallField::approachOf(const BaseBall* shot, const FieldBall* touched) {
    // Judged from where this step has carried the shot, not from the point at which it touched.
    const Vec2 offset = shot->position() - touched->position();
    // A shot exactly in line with the ball counts as left.
    return {offset.x <= 0 ? Side::Left : Side::Right, contactAngle(offset)};
}

bool BallField::attachAboveOrBeside(Cell touched, Approach approach, int colourIndex) {
    const auto [side, angle] = approach;
    // The cell above is tried first, and the one beside it if that fails. At 120 degrees both are
    // open to the shot, but in row 0 only the one beside; at 60 only the one beside; at 30
    // neither, and the answer is false.
    return (angle > kLevel && touched.row > 0 && AddBallTarget(above(touched, side), colourIndex)) ||
           (angle > kDiagonal && AddBallTarget(beside(touched, side), colourIndex));
}

// Walks left from the last column, so a shot beyond either edge gets the outermost cell. With
// cells at 100 and 140, a shot at 119 takes the first and one at 120 the second.
bool BallField::attachToCeiling(const BaseBall* shot) {
    // Half-way between two cells, the shot takes the right one.
    Cell cell{0, columnsOf(topType) - 1, topType};
    while (cell.column > 0 && shot->position().x < positionOf(cell).x - spacingX / 2) --cell.column;
    return AddBallTarget(cell, shot->getIndexBallSprite());
}

// Matching and falling

/// Lists `start` and all it reaches through balls in play that `joins` accepts, breadth first.
template <class Joins>
void BallField::floodFill(FieldBall* start, Balls& reached, Joins joins) {
    // A new stamp makes all earlier marks stale at once, so the tables need no clearing.
    ++searchStamp;
    visit(start);
    reached.assign({start});
    // The list is both queue and result. It grows during the loop, which would invalidate
    // iterators, hence the index.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Cell cell = reached[next]->getIndexBallInArr();
        for (const Pair& pair : {sidePair(cell), upperPair(cell), lowerPair(cell)}) {
            for (const Cell neighbour : pair) {
                FieldBall* ball = ballAt(neighbour);
                if (!ball || ball->getIsDie() || isVisited(ball) || !joins(ball)) continue;
                // Marked when queued, not when its turn comes, so a ball reached from two sides is
                // listed once.
                visit(ball);
                reached.push_back(ball);
            }
        }
    }
}

bool BallField::isVisited(const FieldBall* ball) const {
    const auto [row, column, family] = ball->getIndexBallInArr();
    return visitStamps[family].get(row, column) == searchStamp;
}

void BallField::visit(const FieldBall* ball) {
    const auto [row, column, family] = ball->getIndexBallInArr();
    visitStamps[family].set(row, column, searchStamp);
}

// Without a match the smaller group stays in matchGroup, so popMatch may follow only a true
// answer.
bool BallField::findMatch(FieldBall* ball) {
    floodFill(ball, matchGroup, [ball](const FieldBall* other) {
        return other->isPlain() && other->getIndexBallSprite() == ball->getIndexBallSprite();
    });
    if (matchGroup.size() >= kSmallestMatch) {
        // From here on the searches pass over these balls, although they are still in the grids.
        leavePlay(matchGroup);
        return true;
    }
    SoundGame::playSoundStickBall();
    return false;
}

void BallField::collect(const Pair& pair) {
    for (const Cell cell : pair) {
        FieldBall* ball = ballAt(cell);
        if (ball && !ball->getIsDie()) neighbours.push_back(ball);
    }
}

void BallField::dropUnsupportedAround(std::span<FieldBall* const> removed) {
    // Each collector goes round all the removed balls before the next one starts, which settles
    // the order in which clusters fall.
    for (const auto collector :
         {&BallField::InitChildBallDie, &BallField::InitLeftRightBallDie, &BallField::InitTopBallDie}) {
        for (const FieldBall* ball : removed) {
            neighbours.clear();
            (this->*collector)(ball);
            // The search fills fallQueue and not neighbours, the list being walked here.
            for (FieldBall* neighbour : neighbours) HandleEateBallFollowDie(neighbour);
        }
    }
}

/// Drops the cluster of `start` unless it reaches the ceiling row. Balls out of play count as gone.
void BallField::HandleEateBallFollowDie(FieldBall* start) {
    // An earlier neighbour's cluster may have taken this ball along already.
    if (start->getIsDie()) return;
    floodFill(start, fallQueue, [](const FieldBall*) { return true; });

    const auto isInCeilingRow = [this](FieldBall* ball) {
        return screenRowOf(ball->getIndexBallInArr()) == 0;
    };
    // One ball in the top screen row holds up the whole cluster.
    if (std::ranges::any_of(fallQueue, isInCeilingRow)) return;
    // The whole cluster is marked before the first ball is told to fall.
    leavePlay(fallQueue);
    for (FieldBall* ball : fallQueue) {
        DisableItemBall(ball);
        ball->HandleBallDieFollow();
        onBallFell();
    }
}

// The list stays filled afterwards, until ResetTotalTargetBall or the next findMatch.
void BallField::popMatch() {
    for (FieldBall* ball : matchGroup) {
        DisableItemBall(ball);
        ball->HandleBallDie();
        onBallPopped();
    }
    SoundGame::playSoundDestroyBall();
}

bool BallField::endPlay() {
    // Only the first call gets past this, so a win and a loss cannot both be reported for one
    // game.
    if (std::exchange(ManagerGame::isFinishedGame, true)) return false;
    stopEverything();
    ResumeGamePlay();  // a shot in flight can end the play behind the pause popup
    return true;
}

void BallField::HandleGameWin() {
    // keepWin runs only if this call ended the play, and before the event that carries its result.
    if (endPlay()) playEvents().handleFinishedGameWin(keepWin());
}

void BallField::HandleGameOver() {
    if (!endPlay()) return;
    keepLoss();
    playEvents().handleFinishedGameOver();
}

}  // namespace zelvor
