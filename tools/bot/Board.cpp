/*
 * Plays shots on a compact copy of a scene's field, without touching the scene. The constructor
 * reads the balls in the grids into one array of slots, numbered row by row, and works out where
 * row 0 lies and how far apart the balls are. After that land() carries out one shot: the ball is
 * put in its spot, react() picks the effect it has, and destroy() also drops whatever no longer
 * hangs from the ceiling row. Positions on screen are derived from the origin, so a step down
 * moves only that.
 */
#include "bot/Board.h"

#include <algorithm>
#include <limits>

#include "actionpuzzle/ItemActionPuzzle.h"
#include "play/TargetBallPuzzle.h"

namespace zelvor {
namespace {

/// A shot that lands in this screen row of a puzzle loses, even if it matches.
constexpr int kOverflowRow = 2 * TargetBallPuzzle::kRowsPerFamily;

Board::Slot plainBall(int colour) {
    return {.filled = true, .colour = static_cast<std::int8_t>(colour)};
}

Board::Slot slotOf(const FieldBall* ball) {
    Board::Slot slot = plainBall(ball->getIndexBallSprite());
    if (const auto* item = dynamic_cast<const ItemActionPuzzle*>(ball)) {
        slot.kind = static_cast<std::int8_t>(item->getTypeItemActionBall());
        if (slot.is(kTypeItemBallEater)) slot.meals = static_cast<std::int8_t>(item->getCountEaten());
    }
    return slot;
}

int nearest(float value) {
    // Floor rather than a bare cast, which rounds towards zero: -0.7 gives -1 here, where a cast
    // of -0.2 would give 0.
    return static_cast<int>(std::floor(value + 0.5f));
}

}  // namespace

Board::Board(const PlayScene& scene) {
    const auto& field = dynamic_cast<const BallField&>(*scene.getField());
    ceilingRow_ = field.screenRowOf({0, 0, kTypeArrContainerBallOne});
    columns_ = {field.columnsOf(kTypeArrContainerBallOne), field.columnsOf(kTypeArrContainerBallTwo)};

    const Vec2 first = field.positionOf({0, 0});
    // Rows of the two containers alternate on screen, so the next row of the same container is two
    // screen rows away.
    spacing_ = {field.positionOf({0, 1}).x - first.x, (first.y - field.positionOf({1, 0}).y) / 2};
    // The first cell is put in row 2 * ceilingRow_, so the origin lies that many rows above it:
    // two when ceilingRow_ is 1.
    origin_ = field.toWorld(first) + Vec2{0, 2 * spacing_.y * static_cast<float>(ceilingRow_)};
    if (dynamic_cast<const TargetBallPuzzle*>(&field))
        shotsToStep_ = std::stoi(scene.getShotsLabel()->text());

    for (const FieldBall* ball : field.ballsInGrids()) {
        const Cell cell = ball->getIndexBallInArr();
        put(spotAt(field.screenRowOf(cell) + ceilingRow_, cell.column), slotOf(ball));
    }
}

// On screen

Vec2 Board::positionOf(Spot spot) const {
    const int row = rowOf(spot);
    // Odd rows sit half a ball to the right: column 2 of row 3 is (4 + 1) / 2 = 2.5 spacings
    // across, and columnNear() takes the half off again.
    const float across = static_cast<float>(2 * columnOf(spot) + row % 2) / 2;
    return origin_ + Vec2{across * spacing_.x, -static_cast<float>(row) * spacing_.y};
}

int Board::rowNear(float y) const {
    return nearest((origin_.y - y) / spacing_.y);
}

int Board::columnNear(int row, float x) const {
    return nearest((x - origin_.x) / spacing_.x - static_cast<float>(row % 2) / 2);
}

float Board::roomBelow(int row) const {
    if (!stepsDown()) return std::numeric_limits<float>::infinity();
    return (positionOf(spotAt(row, 0)).y - DescendingField::kBallRadius - kDeathLineY) / spacing_.y;
}

// Cells

void Board::put(Spot spot, Slot slot) {
    lastRow_ = std::max(lastRow_, rowOf(spot));
    // Leaves one empty row below the last, so that looking below a ball there stays inside the
    // array.
    slots_.resize(static_cast<std::size_t>(spotAt(lastRow_ + 2, 0)));
    at(spot) = slot;
}

bool Board::holds(ccTypeItemBall kind) const {
    return std::ranges::any_of(slots_, [kind](Slot slot) { return slot.is(kind); });
}

Board::Spots Board::rowSpots(int row) const {
    Spots spots;
    spots.reserve(slots_.size());  // a search that starts here may reach every cell
    for (Spot spot = spotAt(row, 0); spot < spotAt(row, columnsOf(row)); ++spot) {
        if ((*this)[spot].filled) spots.push_back(spot);
    }
    return spots;
}

/// The connected balls of one kind and colour.
Board::Spots Board::groupOf(Spot spot) const {
    Spots group{spot};
    auto marks = noMarks();
    spread(group, marks, [first = (*this)[spot]](Slot other) { return other == first; });
    return group;
}

Board::Spots Board::withNeighbours(Spots spots) const {
    // Walks a copy, since the list grows meanwhile; otherwise neighbours of neighbours would be
    // taken in too. A ball may be listed twice, which makes no difference to painting or
    // destroying.
    for (const Spot spot : Spots(spots)) {
        for (const Spot step : kAround) {
            if ((*this)[spot + step].filled) spots.push_back(spot + step);
        }
    }
    return spots;
}

std::optional<Board::Spot> Board::findAround(Spot spot, ccTypeItemBall kind) const {
    for (const Spot step : kAround) {
        if ((*this)[spot + step].is(kind)) return spot + step;
    }
    return std::nullopt;
}

// Play

bool Board::isWon() const {
    return !holds(kTypeItemBallNormal) || (!stepsDown() && !holds(kTypeItemBallBird));
}

void Board::land(Spot spot, int colour) {
    overflowed_ = stepsDown() && rowOf(spot) - ceilingRow_ >= kOverflowRow;
    put(spot, plainBall(colour));
    react(spot);
    if (stepsDown()) countShot();
}

void Board::countShot() {
    if (--*shotsToStep_ > 0) return;
    shotsToStep_ = TargetBallPuzzle::kShotsPerStep;
    origin_.y -= spacing_.y;
}

void Board::react(Spot shot) {
    // An eater comes before a match: it swallows the shot even if that would have completed a
    // group, and goes itself with its last meal.
    if (const auto eater = findAround(shot, kTypeItemBallEater)) {
        destroy(++at(*eater).meals == ItemActionPuzzle::kLastMeal ? Spots{shot, *eater} : Spots{shot});
    } else if (const Spots group = groupOf(shot); group.size() >= BallField::kSmallestMatch) {
        pop(group);
    } else {
        stick(shot);
    }
}

void Board::pop(const Spots& group) {
    // Read first, because destroy() blanks the slots.
    const std::int8_t colour = at(group.front()).colour;
    destroy(group);
    for (const Spot spot : group) {
        if (const auto taker = findAround(spot, kTypeItemBallEaterSameBall)) paint({*taker}, colour);
    }
}

void Board::stick(Spot shot) {
    const std::int8_t colour = at(shot).colour;
    // Only the first kind found in this order acts: a shot touching both a star and a bomb sets
    // off the star.
    if (const auto spreader = findAround(shot, kTypeItemBallSameBallShooter)) {
        paint(withNeighbours(groupOf(*spreader)), colour);
    } else if (const auto destroyer = findAround(shot, kTypeItemBallDestroyRow)) {
        Spots doomed = rowSpots(rowOf(*destroyer));
        // The shot may lie in a row beside the doomed one.
        doomed.push_back(shot);
        destroy(doomed);
    } else if (const auto star = findAround(shot, kTypeItemBallStarDestroyBall)) {
        Spots doomed{*star};
        for (Spot spot = 0; spot < spotCount(); ++spot) {
            if (at(spot).colour == colour) doomed.push_back(spot);
        }
        destroy(doomed);
    } else if (const auto bomb = findAround(shot, kTypeItemBallBomber)) {
        destroy(withNeighbours({*bomb}));
    } else if (findAround(shot, kTypeItemBallCreateSameBall)) {
        at(shot).kind = kTypeItemBallCreateSameBall;
    }
}

void Board::paint(const Spots& spots, std::int8_t colour) {
    for (const Spot spot : spots) {
        if (!at(spot).is(kTypeItemBallBird)) at(spot) = plainBall(colour);
    }
}

void Board::destroy(const Spots& spots) {
    for (const Spot spot : spots) at(spot) = {};
    Spots hanging = rowSpots(ceilingRow_);
    auto marks = noMarks();
    spread(hanging, marks, [](Slot) { return true; });
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (!marks[index]) slots_[index] = {};
    }
    // Spots are numbered row by row, so the greatest lies in the lowest row.
    lastRow_ = hanging.empty() ? ceilingRow_ : rowOf(std::ranges::max(hanging));
}

}  // namespace zelvor
