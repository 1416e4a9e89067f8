/*
 * Compares a snapshot of the game's state with the live scene and reports each broken rule as a
 * test failure that does not stop the checks after it. Popups and pausing are looked at on the way
 * in; the gun and the field follow only while a play is on and unfinished. The field is checked
 * from both sides, from its cells to the balls and from its child nodes back to the cells.
 */
#include "soak/Invariants.h"

#include <set>

#include "actionpuzzle/TargetBallActionPuzzle.h"
#include "play/PlayScene.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using Balls = BallField::Balls;
using testing::Contains;
using testing::UnorderedElementsAreArray;

/// Further than the next cell, nearer than the one after.
constexpr float kNeighbourReach = 50;
constexpr float kRounding = 0.01f;
constexpr int kPuzzleLevelWithALooseBall = 110;

bool isColour(int index) {
    return index >= 0 && index < kColourCount;
}

// Looks at direct children only; a child of a class derived from T counts as well.
template <class T>
std::vector<T*> childrenOf(const Node& node) {
    std::vector<T*> found;
    for (const auto& child : node.children()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    }
    return found;
}

void expectSeated(const BallField& field, const FieldBall& ball) {
    const Cell cell = ball.getIndexBallInArr();
    // The way from ball to cell and back must agree, so of two balls that name the same cell at
    // least one fails here.
    EXPECT_EQ(field.ballAt(cell), &ball) << "a ball does not name its cell";
    EXPECT_FALSE(ball.getIsDie());
    EXPECT_TRUE(ball.isVisible());
    EXPECT_TRUE(!ball.isPlain() || isColour(ball.getIndexBallSprite()));
    // Not its height: a field may be on its way up or down.
    EXPECT_NEAR(ball.position().x, field.positionOf(cell).x, kRounding);
}

/// Goes by distance, so as not to share a fault with the field's own idea of a neighbour.
void expectAllToHang(const BallField& field, Balls balls) {
    // Measures between cells, not between the balls as drawn, so a field on the move does not
    // matter. The list is taken by value because it gets reordered.
    const auto placeOf = [&](const FieldBall* ball) { return field.positionOf(ball->getIndexBallInArr()); };
    auto loose = std::partition(balls.begin(), balls.end(), [&](const FieldBall* ball) {
        return field.screenRowOf(ball->getIndexBallInArr()) == 0;
    });
    // Balls before loose are known to hang. Each of them pulls its neighbours over that border,
    // and the loop reaches those later. With a top ball, one below it and a third below that,
    // loose goes from 1 to 2 to 3, and nothing is left over.
    for (auto held = balls.begin(); held != loose; ++held) {
        loose = std::partition(loose, balls.end(), [&, holder = placeOf(*held)](const FieldBall* ball) {
            return (placeOf(ball) - holder).length() < kNeighbourReach;
        });
    }
    EXPECT_EQ(balls.end() - loose, 0) << "balls hang from nothing";
}

void expectColoursListed(const BallField& field, const Balls& balls) {
    // The set drops repeats: balls of colours 2, 2 and 5 require the field to list 2 and 5 once
    // each, in any order.
    std::set<int> colours;
    for (const FieldBall* ball : balls) colours.insert(ball->getIndexBallSprite());
    EXPECT_THAT(field.getColoursPresent(), UnorderedElementsAreArray(colours));
}

void expectSoundField(const BallField& field, const GameState& state) {
    const Balls balls = field.ballsInGrids();
    for (const FieldBall* ball : balls) expectSeated(field, *ball);
    // A dead ball may still be a child node, so only the living are counted against the cells.
    EXPECT_EQ(std::ranges::count(childrenOf<FieldBall>(field), false, &FieldBall::getIsDie),
              std::ssize(balls))
        << "a ball is in play but in no cell";
    if (state.scene != "puzzle" || state.play->level != kPuzzleLevelWithALooseBall) {
        expectAllToHang(field, balls);
    }
    if (state.scene == "action") {
        EXPECT_EQ(std::ranges::count(state.play->balls, kTypeItemBallBird, &PlayState::Ball::kind),
                  state.play->birds);
    } else {
        // The action puzzle's list may lag a shot behind.
        expectColoursListed(field, balls);
    }
}

void expectSoundGun(const PlayScene& scene, const PlayState& play) {
    EXPECT_TRUE(isColour(play.loaded) && isColour(play.next));
    for (const BaseBall* ball : childrenOf<BaseBall>(*scene.getGun())) {
        EXPECT_EQ(ball->getIndexBallSprite(), play.loaded);
    }
    EXPECT_EQ(scene.getShot()->isVisible(), play.flying);
}

}  // namespace

void expectInvariants() {
    const GameState state = GameState::observe();
    EXPECT_LE(state.popups.size(), 1U);
    if (!state.play) return;

    // A play in the snapshot is what allows the scene to be dereferenced here.
    const PlayScene& scene = *runningLayer<PlayScene>();
    if (!scene.getField()->isActive()) {
        EXPECT_THAT(state.popups, Contains(kTypePopupPauseGame)) << "the field is paused for good";
    }
    // After the end a result popup is allowed, and neither gun nor field is held to the rules
    // below.
    if (state.play->finished) return;
    // An empty list of popups passes too.
    EXPECT_THAT(state.popups, testing::Each(kTypePopupPauseGame)) << "a result, yet the play goes on";
    expectSoundGun(scene, *state.play);
    expectSoundField(dynamic_cast<const BallField&>(*scene.getField()), state);
}

}  // namespace zelvor
