/*
 * Takes a shot from its first touch to its outcome. A touch or the ceiling offers cells, and
 * AddBallTarget seats the ball in a free one; then either its group pops, with whatever hung from
 * it, or the ball stays and is measured against the death line. The modes' hooks run after a
 * removal and once a shot has settled without losing.
 */
#include "play/DescendingField.h"

#include <algorithm>

#include "play/ItemTargetBall.h"

namespace zelvor {
namespace {

constexpr float kSpacingX = 43;
constexpr float kRowStep = 37.3f;
constexpr int kColsOne = 10;
// Centres a row of One: column 0 lies 4.5 spacings, or 193.5 points, left of the middle.
constexpr float kXOne = kScreenCentre.x - (kColsOne - 1) * kSpacingX / 2;

}  // namespace

// Two has nine columns and starts 21.5 points further right, so its rows are centred too, reaching
// 172 points to each side.
DescendingField::DescendingField(int rowsPerFamily, float ceilingRowY)
    : BallField({.spacingX = kSpacingX,
                 .rowStep = kRowStep,
                 .colsOne = kColsOne,
                 .colsTwo = kColsOne - 1,
                 .rowsOne = rowsPerFamily,
                 .rowsTwo = rowsPerFamily,
                 .xOne = kXOne,
                 .xTwo = kXOne + kSpacingX / 2,
                 .yTop = ceilingRowY}) {}

void DescendingField::InitBallWithTypeArr(typeArrContainerBall top) {
    topType = top;
    // One row more than the grids hold: the overflow row, where a losing shot is shown.
    for (const auto family : kFamilies) layOut(family, rowsOf(family));
}

void DescendingField::InitInitialBallTarget(int row, int column, typeArrContainerBall family,
                                            int colourIndex) {
    FieldBall* ball = addChild(ItemTargetBall::createEntity());
    ball->setGlobalZ(kZFieldBall);
    ball->setImageSpriteRender(colourIndex, false);
    seat(ball, {row, column, family});
    store(ball);
}

FieldBall* DescendingField::seatPooledBall(Cell cell, int colourIndex) const {
    FieldBall* ball = PoolItemTarget::getInstance()->getObject();
    ball->setImageSpriteRender(colourIndex, false);
    seat(ball, cell);
    return ball;
}

bool DescendingField::checkCollissionWithBallBullet(Vec2 point, const BaseBall* shot) {
    for (const Family& family : families) {
        for (const FieldBall* ball : family.grid.values()) {
            // A touched ball with no free cell to offer does not end the search; another one in
            // reach may still take the shot. Success must return at once, because storing a ball
            // can resize the table being walked.
            if (ball && ball->checkCollissionWithBall(point) && CollissionInitBallTarget(ball, shot))
                return true;
        }
    }
    return false;
}

bool DescendingField::CollissionInitBallTarget(const FieldBall* touched, const BaseBall* shot) {
    const Cell cell = touched->getIndexBallInArr();
    const Approach approach = approachOf(shot, touched);
    const int colourIndex = shot->getIndexBallSprite();
    // Between an outermost ball and its wall there is only the way down.
    if (!isOutermost(cell, approach.side) && attachAboveOrBeside(cell, approach, colourIndex)) return true;
    return AddBallTarget(withinColumns(below(cell, approach.side)), colourIndex);
}

void DescendingField::InitBallWithBoundTop(const BaseBall* shot) {
    attachToCeiling(shot);
}

bool DescendingField::AddBallTarget(Cell cell, int colourIndex) {
    if (ballAt(cell)) return false;

    FieldBall* ball = seatPooledBall(cell, colourIndex);
    // With 7 rows in use, row 7 is the overflow row. The ball is shown there but not stored, and
    // the play is lost.
    if (cell.row >= rowsOf(cell.family)) {
        HandleGameOver();
        return true;
    }
    store(ball);
    if (!HandleBallTargetDie(ball)) {
        flash->animateBallCollission(ball->position());
        if (checkGameOverWithPos(ball->position())) return true;
    }
    ResetTotalTargetBall();
    afterShotPlaced();
    return true;
}

bool DescendingField::HandleBallTargetDie(FieldBall* ball) {
    if (!findMatch(ball)) return false;
    // The popped balls must still be in their cells while their neighbours are searched, so this
    // comes before popMatch.
    dropUnsupportedAround(matchGroup);
    popMatch();
    if (!onGroupRemoved()) ResetCurrentTypeBall();
    return true;
}

bool DescendingField::checkGameOverWithPos(Vec2 ballPosition) {
    // The line is fixed in world space and the field moves, so it is converted at each check. A
    // ball whose lower edge just meets it has not lost.
    const bool lost = ballPosition.y - kBallRadius < fromWorld({0, kDeathLineY}).y;
    if (lost) HandleGameOver();
    return lost;
}

bool DescendingField::checkGameOver() {
    return std::ranges::any_of(
        ballsInGrids(), [this](const FieldBall* ball) { return checkGameOverWithPos(ball->position()); });
}

}  // namespace zelvor
