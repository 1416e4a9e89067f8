#include "play/TargetBallArcade.h"

#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "state/SettingKeys.h"

namespace zelvor {
namespace {

constexpr int kRowsPerFamily = 10;
constexpr int kFirstRowsPerFamily = 5;
/// One dealt cell in this many stays empty.
constexpr int kGapOdds = 3;
constexpr float kStartDelay = 5;
constexpr int kStepsPerColour = 9;
constexpr int kMostColours = 7;

}  // namespace

TargetBallArcade::TargetBallArcade() : DescendingField(kRowsPerFamily, kCeilingRowY) {}

TargetBallArcade* TargetBallArcade::createEntity() {
    auto* field = make<TargetBallArcade>();
    field->initEntity();
    return field;
}

void TargetBallArcade::initTargetBallsArcadeGame() {
    InitInitialTargetBallsArcade();
    run(sequence(delay(kStartDelay), call([this] { MoveXTargetBallArcade(); })));
}

// Dealing

/// Calls `place(column, colour)` for most columns of a row, and for one at the least.
template <class Place>
void TargetBallArcade::dealRow(typeArrContainerBall family, Place place) {
    bool isEmpty = true;
    for (int column = 0; column < columnsOf(family); ++column) {
        if (chance().below(kGapOdds) == 0) continue;
        place(column, RandomTypeBallTarget());
        isEmpty = false;
    }
    if (isEmpty) {
        const int column = chance().below(columnsOf(family));  // drawn before the colour
        place(column, RandomTypeBallTarget());
    }
}

void TargetBallArcade::InitInitialTargetBallsArcade() {
    InitBallWithTypeArr(kTypeArrContainerBallOne);
    for (const auto family : kFamilies) {
        for (int row = 0; row < kFirstRowsPerFamily; ++row) {
            dealRow(family,
                    [&](int column, int index) { InitInitialBallTarget(row, column, family, index); });
        }
    }
    for (const auto family : kFamilies) {
        const int highestHanging = family == topType ? 1 : 0;
        for (int row = kFirstRowsPerFamily - 1; row >= highestHanging; --row) supportRow(family, row);
    }
}

void TargetBallArcade::supportRow(typeArrContainerBall family, int row) {
    for (int column = 0; column < columnsOf(family); ++column) CheckRuleAddBall({row, column, family});
}

/// Sees to it that a ball in this cell, now or later, has one above it to hang from.
void TargetBallArcade::CheckRuleAddBall(Cell cell) {
    const Cell left = withinColumns(above(cell, Side::Left));
    const Cell right = withinColumns(above(cell, Side::Right));
    if (cell.column == 0 || left == right) {
        HandleCheckRule(left);
    } else if (!ballAt(left) && !ballAt(right)) {
        HandleCheckRule(chance().below(2) == 0 ? left : right);
    }
}

void TargetBallArcade::HandleCheckRule(Cell cell) {
    if (!ballAt(cell)) AddBallTargetRow0(cell, RandomTypeBallTarget());
}

int TargetBallArcade::RandomTypeBallTarget() const {
    return chance().below(colourCount);
}

// Descending

void TargetBallArcade::MoveXTargetBallArcade() {
    growColours();
    stopAllActions();
    run(sequence(moveBy(stepDuration, {0, -rowStep}), call([this] { HandleFinishedMoveRow(); })));
}

void TargetBallArcade::growColours() {
    if (colourCount < kMostColours && ++stepsSinceMoreColours > kStepsPerColour) {
        ++colourCount;
        stepsSinceMoreColours = 1;
    }
}

void TargetBallArcade::HandleFinishedMoveRow() {
    const auto incoming = otherFamily(topType);
    shiftDownOneRow(incoming);
    fillTopRow(incoming);
    InitBallWithTypeArr(incoming);
    supportRow(otherFamily(incoming), 0);
    rebase();
    if (!checkGameOver()) MoveXTargetBallArcade();
}

/// The play ends long before a ball reaches the last row, so none is pushed out.
void TargetBallArcade::shiftDownOneRow(typeArrContainerBall family) {
    for (int row = rowsOf(family) - 1; row >= 0; --row) {
        for (int column = 0; column < columnsOf(family); ++column) {
            FieldBall* ball = ballAt({row - 1, column, family});
            families[family].grid.set(row, column, ball);
            if (ball) ball->setIndexBallInArr({row, column, family});
        }
    }
}

void TargetBallArcade::fillTopRow(typeArrContainerBall family) {
    dealRow(family, [&](int column, int index) { AddBallTargetRow0({0, column, family}, index); });
}

/// The node jumps up a row as the balls drop one inside it, so nothing moves on screen: the balls in the
/// grids take their new cells, and all else that the field shows (the shot, the flash, the balls on their
/// way out) comes down a row.
void TargetBallArcade::rebase() {
    for (const auto& child : children()) {
        if (child->isVisible()) child->setPosition(child->position() - Vec2{0, rowStep});
    }
    ResetPosTotalBalls();
    setPosition({});
}

void TargetBallArcade::ResetPosTotalBalls() {
    for (FieldBall* ball : ballsInGrids()) ball->setPosition(positionOf(ball->getIndexBallInArr()));
}

// Scoring

void TargetBallArcade::addScore(int points) {
    score += points;
    playEvents().tallyChanged();
}

bool TargetBallArcade::onGroupRemoved() {
    comboCounter = 1;
    return false;
}

void TargetBallArcade::keepLoss() {
    if (score > settings().getInt(setting::kBestArcadeScore)) {
        settings().setInt(setting::kBestArcadeScore, score);
        settings().flush();
    }
}

}  // namespace zelvor
