#include <algorithm>

#include "actionpuzzle/TargetBallActionPuzzle.h"

// What a shot does to the action-puzzle field, from its first contact to the last item that reacts.
namespace zelvor {
namespace {

/// The column of a cell's centre, counted in cells from family One's first.
float centreColumn(Cell cell) {
    return static_cast<float>(cell.column) + (cell.family == kTypeArrContainerBallTwo ? 0.5f : 0);
}

void turnPlain(ItemActionPuzzle* item, int colourIndex, bool delayed) {
    item->setTypeItemBall(kTypeItemBallNormal);
    item->setImageSpriteRender(colourIndex, delayed);
}

}  // namespace

// Contact

bool TargetBallActionPuzzle::checkCollissionWithBallBullet(Vec2 point, const BaseBall* shot) {
    return scanFamily(kTypeArrContainerBallOne, point, shot) ||
           scanFamily(kTypeArrContainerBallTwo, point, shot);
}

/// From the bottom up and from right to left, as far as the first full row: no shot gets past that.
bool TargetBallActionPuzzle::scanFamily(typeArrContainerBall family, Vec2 point, const BaseBall* shot) {
    const CellTable<FieldBall*>& grid = families[family].grid;
    for (int row = rowsOf(family) - 1; row >= 0; --row) {
        bool isFull = true;
        for (int column = columnsOf(family) - 1; column >= 0; --column) {
            FieldBall* ball = grid.get(row, column);
            if (!ball) {
                isFull = false;
            } else if (ball->checkCollissionWithBall(point) && CollissionInitBallTarget(asItem(ball), shot)) {
                return true;
            }
        }
        if (isFull) break;
    }
    return false;
}

bool TargetBallActionPuzzle::CollissionInitBallTarget(Item* touched, const BaseBall* shot) {
    if (touched->getIsDie()) return false;
    const ccTypeItemBall kind = touched->getTypeItemActionBall();
    if (kind == kTypeItemBallBird || kind == kTypeItemBallBubble) {
        destroy({touched});
        settleContact(areBirdsFreed());
        return false;  // the shot flies on
    }

    const Cell cell = touched->getIndexBallInArr();
    const Approach approach = approachOf(shot, touched);
    const int colourIndex = shot->getIndexBallSprite();
    const bool atWall = isOutermost(cell, approach.side);
    const bool atLeftWall = atWall && approach.side == Side::Left;
    if (!atLeftWall && attachAboveOrBeside(cell, approach, colourIndex)) return true;

    // Family Two sticks out on the right, with nothing below its last ball on that side.
    const bool overhangs = atWall && approach.side == Side::Right && cell.family == kTypeArrContainerBallTwo;
    return !overhangs && AddBallTarget(below(cell, approach.side), colourIndex);
}

void TargetBallActionPuzzle::InitBallWithBoundTop(const BaseBall* shot) {
    // A shot that finds no cell is spent all the same, and may have been the last.
    if (!attachToCeiling(shot)) checkGameOver();
}

// Attaching

bool TargetBallActionPuzzle::AddBallTarget(Cell cell, int colourIndex) {
    cell = withinColumns(cell);
    if (ballAt(cell)) return false;

    needMoveField = false;
    Item* ball = placeShot(cell, colourIndex);
    const bool stuck = !handleBallEatBall(ball) && !HandleBallTargetDie(ball) && !ball->getIsDie();
    if (stuck) stick(ball);

    handleMoveDownTargetBall();
    ResetTotalTargetBall();
    if (needMoveField || isFieldMoving) handleMoveTotalBall(stuck);

    if (IsWinGame()) setBirdsLeft(0);
    settleContact(areBirdsFreed() || IsWinGame());
    checkGameOver();
    return true;
}

ItemActionPuzzle* TargetBallActionPuzzle::placeShot(Cell cell, int colourIndex) {
    Item* ball = PoolItemActionPuzzle::getInstance()->getObject();
    turnPlain(ball, colourIndex, false);
    seat(ball, cell);
    store(ball);
    setPosBallWhenTotalBallMoving(ball);
    return ball;
}

/// Lines the new ball up with its first neighbour, which may be on its way to its cell.
void TargetBallActionPuzzle::setPosBallWhenTotalBallMoving(Item* ball) const {
    const Balls around = getBallAround(ball);
    if (around.empty()) return;
    const Cell own = ball->getIndexBallInArr();
    const Cell other = around.front()->getIndexBallInArr();
    const Vec2 offset{(centreColumn(own) - centreColumn(other)) * spacingX,
                      static_cast<float>(screenRowOf(other) - screenRowOf(own)) * rowStep};
    ball->setPosition(around.front()->position() + offset);
}

void TargetBallActionPuzzle::stick(Item* ball) {
    const Cell cell = ball->getIndexBallInArr();
    while (cell.row >= rowsOf(cell.family)) addRowTargetOneOrTwo(cell.family);
    // The colours were counted again before its row was in use.
    InitCountCurrentTypeBall(ball);
    flash->animateBallCollission(ball->position());
}

bool TargetBallActionPuzzle::HandleBallTargetDie(Item* ball) {
    const bool popped = findMatch(ball);
    if (popped) dropUnsupportedAround(matchGroup);
    handleBallAddShooter(ball, popped);
    if (popped) popMatch();
    ResetCurrentTypeBall();
    return popped;
}

// Lists of balls

/// Left, right, upper left, upper right, lower left, lower right.
BallField::Balls TargetBallActionPuzzle::getBallAround(const FieldBall* ball) const {
    const Cell cell = ball->getIndexBallInArr();
    Balls around;
    for (const Cell neighbour :
         {beside(cell, Side::Left), beside(cell, Side::Right), above(cell, Side::Left),
          above(cell, Side::Right), below(cell, Side::Left), below(cell, Side::Right)}) {
        if (FieldBall* found = ballAt(neighbour)) around.push_back(found);
    }
    return around;
}

ItemActionPuzzle* TargetBallActionPuzzle::checkArrContainTypeItem(const Balls& balls, ccTypeItemBall kind) {
    const auto first =
        std::ranges::find(balls, kind, [](FieldBall* ball) { return asItem(ball)->getTypeItemActionBall(); });
    return first == balls.end() ? nullptr : asItem(*first);
}

bool TargetBallActionPuzzle::checkArrContainItem(const Balls& balls, const FieldBall* ball) {
    return std::ranges::find(balls, ball) != balls.end();
}

void TargetBallActionPuzzle::addOnce(Balls& balls, FieldBall* ball) {
    if (ball && !checkArrContainItem(balls, ball)) balls.push_back(ball);
}

// Reactions

bool TargetBallActionPuzzle::handleBallEatBall(Item* ball) {
    Item* eater = checkArrContainTypeItem(getBallAround(ball), kTypeItemBallEater);
    if (!eater) return false;
    destroy(eater->handleCollideBallEater() ? Balls{ball, eater} : Balls{ball});
    return true;
}

void TargetBallActionPuzzle::handleBallAddShooter(Item* ball, bool popped) {
    popped ? reactToPop() : reactToStick(ball);
}

/// Of the items around the shot only one acts, the first in this order.
void TargetBallActionPuzzle::reactToStick(Item* ball) {
    const Balls around = getBallAround(ball);
    if (Item* spreader = checkArrContainTypeItem(around, kTypeItemBallSameBallShooter)) {
        handleInitSameBallShooter(spreader, ball->getIndexBallSprite());
    } else if (Item* destroyer = checkArrContainTypeItem(around, kTypeItemBallDestroyRow)) {
        destroyRow(ball, destroyer);
    } else if (Item* star = checkArrContainTypeItem(around, kTypeItemBallStarDestroyBall)) {
        destroyColour(ball, star);
    } else if (Item* bomb = checkArrContainTypeItem(around, kTypeItemBallBomber)) {
        explode(ball, bomb);
    } else if (checkArrContainTypeItem(around, kTypeItemBallCreateSameBall)) {
        ball->setTypeItemBall(kTypeItemBallCreateSameBall);
    }
}

/// Each ball of the group hands its colour to one item at most.
void TargetBallActionPuzzle::reactToPop() {
    for (const FieldBall* ball : matchGroup) {
        if (Item* taker = checkArrContainTypeItem(getBallAround(ball), kTypeItemBallEaterSameBall)) {
            turnPlain(taker, ball->getIndexBallSprite(), false);
        }
    }
}

/// The connected spreaders and everything around them take the colour, birds aside. They match only later.
void TargetBallActionPuzzle::handleInitSameBallShooter(Item* first, int colourIndex) {
    Balls reached{first};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        if (asItem(reached[next])->getTypeItemActionBall() != kTypeItemBallSameBallShooter) continue;
        for (FieldBall* neighbour : getBallAround(reached[next])) addOnce(reached, neighbour);
    }
    for (FieldBall* ball : reached) {
        if (asItem(ball)->getTypeItemActionBall() != kTypeItemBallBird)
            turnPlain(asItem(ball), colourIndex, true);
    }
}

void TargetBallActionPuzzle::destroyRow(Item* ball, const Item* destroyer) {
    Balls doomed{ball};
    Cell cell = destroyer->getIndexBallInArr();
    for (cell.column = 0; cell.column < columnsOf(cell.family); ++cell.column) addOnce(doomed, ballAt(cell));
    destroy(doomed);
}

void TargetBallActionPuzzle::destroyColour(Item* ball, Item* star) {
    Balls doomed{ball, star};
    for (FieldBall* other : ballsInGrids()) {
        if (other->getIndexBallSprite() == ball->getIndexBallSprite()) addOnce(doomed, other);
    }
    destroy(doomed);
}

void TargetBallActionPuzzle::explode(Item* ball, Item* bomb) {
    Balls doomed = getBallAround(bomb);
    doomed.insert(doomed.begin(), bomb);
    addOnce(doomed, ball);  // below the rows in use it is nobody's neighbour yet
    destroy(doomed);
}

/// All are out of play before any falls are looked for, so that what hung only from these balls comes down.
void TargetBallActionPuzzle::destroy(const Balls& balls) {
    for (FieldBall* ball : balls) ball->setIsDie(true);
    for (FieldBall* ball : balls) handleBallFollowDieWithItem(ball);
    for (FieldBall* ball : balls) {
        DisableItemBall(ball);
        ball->HandleBallDie();
        onBallPopped();
    }
}

void TargetBallActionPuzzle::DisableItemBall(FieldBall* ball) {
    BallField::DisableItemBall(ball);
    handleCollideBallBird(asItem(ball));
}

void TargetBallActionPuzzle::handleCollideBallBird(const Item* ball) {
    if (ball->getTypeItemActionBall() != kTypeItemBallBird) return;
    setBirdsLeft(birdsLeft - 1);
}

}  // namespace zelvor
