/*
 * Turns drawings of digits into balls on the field, and balls back into drawings, so that a test
 * can compare text with text. Set-up places balls straight on the field, while `fireColour` and
 * `win` send a shot from the gun. Either family may be on top, and drawing asks the field which
 * one is, so that has to be settled first.
 */
#include "support/PlayTest.h"

#include "levels/LevelLayouts.h"
#include "play/PlayScene.h"

namespace zelvor {
namespace {

std::vector<Placement> drawnBalls(std::string_view grid) {
    auto balls = readGrid(grid);
    std::erase_if(balls,
                  [](const Placement& ball) { return ball.colour < 0 || ball.colour >= kColourCount; });
    return balls;
}

}  // namespace

void PlayTest::startOn(std::string_view grid, typeArrContainerBall top) {
    game->start(Mode::Puzzle, kBlankLevel);
    // Comes before `draw`, which reads the top family from the field.
    field().InitBallWithTypeArr(top);
    draw(grid);
    game->takeSent();
    game->takeSounds();
}

void PlayTest::draw(std::string_view grid) {
    for (const auto [row, column, family, colour] : drawnBalls(grid)) {
        // With family two on top the families trade places, so the first row of the drawing still
        // lands on top.
        field().InitInitialBallTarget(row, column, topFamily() == kOne ? family : otherFamily(family),
                                      colour);
    }
}

void PlayTest::fireColour(int colour, float degrees) {
    const_cast<BallShooter*>(runningLayer<PlayScene>()->getShot())->setIndexBallSprite(colour);
    game->fire(degrees);
}

bool PlayTest::touchBall(Cell cell, Vec2 offset, int colour) {
    const Vec2 centre = field().positionOf(cell);
    return field().checkCollissionWithBallBullet(centre, shotAt(centre + offset, colour));
}

void PlayTest::reachTop(float x, int colour) {
    field().InitBallWithBoundTop(shotAt({x, 0}, colour));
}

void PlayTest::paintField() {
    const int loaded = play().loaded;
    for (FieldBall* ball : field().ballsInGrids()) ball->setIndexBallSprite(loaded);
    // The gaps in the top row are filled too, so the group runs along the whole of it and there is
    // something to hit even on an empty field.
    for (Cell cell{0, 0, topFamily()}; cell.column < field().columnsOf(cell.family); ++cell.column) {
        if (!field().ballAt(cell)) field().InitInitialBallTarget(0, cell.column, cell.family, loaded);
    }
}

void PlayTest::win() {
    paintField();
    game->fire(0);
}

void PlayTest::lose() {
    // The family that is not on top has the lowest row. The colours 1 and 2 differ, so the shot
    // finds no match there.
    const Cell lowest{field().rowsOf(kTwo) - 1, 4, otherFamily(topFamily())};
    field().InitInitialBallTarget(lowest.row, lowest.column, lowest.family, 1);
    touchBall(lowest, {0, -30}, 2);
}

std::string PlayTest::tidy(std::string_view grid) {
    std::vector<PlayState::Ball> balls;
    for (const auto [row, column, family, colour] : drawnBalls(grid)) {
        // Row 1 of the family numbered 1, for example, is screen row 2 * 1 + 1 = 3.
        balls.push_back({2 * row + family, column, kTypeItemBallNormal, colour});
    }
    return drawing(balls);
}

std::string PlayTest::drawing(const std::vector<PlayState::Ball>& balls) {
    std::vector<std::string> rows;
    for (const PlayState::Ball& ball : balls) {
        const auto row = static_cast<std::size_t>(ball.screenRow);
        // Rows are only ever added, whatever the order of the balls, and those without a ball stay
        // dots.
        rows.resize(std::max(rows.size(), row + 1), "..........");
        rows[row].at(static_cast<std::size_t>(ball.column)) = static_cast<char>('0' + ball.colour);
    }
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    return text;
}

}  // namespace zelvor
