/*
 * Plays the game by random moves, drawn by weight from one table. The mood, which changes now and
 * then, picks the column of weights and the way of aiming; the chosen move then acts through
 * touches, the host bridge, the stage or the engine. The monkey's choices come from whim_, which
 * also seeds the game's own generator, so a run follows from one number. The steps counted are
 * those of waiting and swiping, so many a move adds none.
 */
#include "soak/Monkey.h"

#include "play/BallField.h"
#include "play/PlayScene.h"
#include "services/HostMessages.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

constexpr int kFingers = 3;
constexpr int kMovesPerMood = 400;
constexpr int kLongestWait = 20;
constexpr int kLongestSwipe = 8;
/// A finger that is held down can leave the window by this much.
constexpr int kMargin = 40;
constexpr int kEasyLevels = 3;
constexpr int kMovesOnUpdateScreen = 10;
constexpr Rect kScreen = Rect::centredOn(kScreenCentre, kDesignSize);
constexpr int kAimsTried = 20;
constexpr int kWidestAim = 30;
constexpr float kBallWidth = 34;

/// The lowest ball that a shot would brush on a straight way; null if there is none.
const FieldBall* firstInLine(const BallField& field, Vec2 start, Vec2 direction) {
    const FieldBall* first = nullptr;
    for (const FieldBall* ball : field.ballsInGrids()) {
        // The cross product divided by the length is the sideways distance from the line of fire.
        // With direction (0, 10), a ball at offset (20, 100) is 20 aside and gets brushed, while
        // one at (40, 100) is missed. The direction must not be zero.
        const Vec2 offset = ball->position() - start;
        const float aside = (offset.x * direction.y - offset.y * direction.x) / direction.length();
        if (std::abs(aside) < kBallWidth && (!first || ball->position().y < first->position().y))
            first = ball;
    }
    return first;
}

}  // namespace

// clang-format off
const Monkey::Move Monkey::kMoves[] = {
    //                        calm   wild
    {&Monkey::wait,           1000,  600},
    {&Monkey::playOn,         1000,  300},
    {&Monkey::tapAnything,       2,  300},
    {&Monkey::putFingerDown,     2,  300},
    {&Monkey::moveFinger,        2,  150},
    {&Monkey::liftFinger,       10,  300},
    {&Monkey::cancelFinger,      2,   50},
    {&Monkey::swipe,             2,  100},
    {&Monkey::pressBack,         2,   50},
    {&Monkey::replyAsHost,      20,   50},
    {&Monkey::leaveAndReturn,    5,   20},
    {&Monkey::look,             50,   50},
    {&Monkey::startAnyLevel,     4,   10},
    {&Monkey::announceUpdate,    1,    2},
    {&Monkey::relaunch,          0,    1},
};
// clang-format on

void Monkey::seed(std::uint32_t value) {
    // whim_ has to be seeded first, because the game's seed is drawn from it.
    whim_.seed(value);
    chance().seed(static_cast<std::uint32_t>(whim_.next()));
}

void Monkey::makeMove() {
    // Happens once in 400 moves on average, and may draw the same mood again.
    if (oneIn(kMovesPerMood)) mood_ = oneOf(std::array{Mood::Sharp, Mood::Clumsy, Mood::Wild});
    if (runningLayer<MenuScene>() && state().scene == "update" && oneIn(kMovesOnUpdateScreen)) relaunch();
    (this->*chooseMove().make)();
}

// Choosing

const Monkey::Move& Monkey::chooseMove() {
    // Sharp and Clumsy share the calm column.
    const auto weight = mood_ == Mood::Wild ? &Move::weightWhenWild : &Move::weightWhenCalm;
    int total = 0;
    for (const Move& move : kMoves) total += move.*weight;
    // The weights are taken off the draw in turn until it falls below zero. The calm ones add up
    // to 2102: a draw of 1500 leaves 500 after wait and -500 after playOn, so playOn is chosen. A
    // weight of 0 can never be, and as the draw is below the total, some move always is.
    int draw = whim_.below(total);
    return *std::ranges::find_if(kMoves, [&](const Move& move) { return (draw -= move.*weight) < 0; });
}

Finger Monkey::anyFinger() {
    return whim_.below(kFingers);
}

Vec2 Monkey::anyPoint() {
    const auto across = [this](float side) {
        // A side of 320 gives -40 to 359, so points just outside the window come up too.
        return static_cast<float>(whim_.below(static_cast<int>(side) + 2 * kMargin) - kMargin);
    };
    return {across(kDesignSize.width), across(kDesignSize.height)};
}

Vec2 Monkey::anyButton() {
    std::vector<Vec2> places;
    for (const MButton* button : shown<MButton>()) {
        if (const Vec2 place = button->toWorld({}); kScreen.contains(place)) places.push_back(place);
    }
    // oneOf needs at least one choice, so a screen without buttons gets any point instead.
    return places.empty() ? anyPoint() : oneOf(places);
}

/// Straight at a ball of the loaded colour or at an item, if one is in sight.
Vec2 Monkey::goodAim() {
    // Needs a running PlayScene, which playOn has made sure of.
    const PlayScene& scene = *runningLayer<PlayScene>();
    const auto& field = dynamic_cast<const BallField&>(*scene.getField());
    const Vec2 gun = field.fromWorld(scene.getGun()->position());
    for (int attempt = 0; attempt < kAimsTried; ++attempt) {
        // Whole degrees from -30 to 29.
        const auto degrees = static_cast<float>(whim_.below(2 * kWidestAim) - kWidestAim);
        const Vec2 aim = game->aimPoint(degrees);
        // Balls are placed in the field's coordinates, so gun and aim are both converted before
        // they are compared with them.
        const FieldBall* ball = firstInLine(field, gun, field.fromWorld(aim) - gun);
        if (!ball) continue;
        if (!ball->isPlain() || ball->getIndexBallSprite() == scene.getShot()->getIndexBallSprite())
            return aim;
    }
    return anyPoint();
}

// Moving

void Monkey::step(int count) {
    game->frames(count);
    steps += count;
}

void Monkey::tap(Vec2 point) {
    const Finger finger = anyFinger();
    input().touchBegan(finger, point);
    input().touchEnded(finger, point);
}

void Monkey::wait() {
    step(1 + whim_.below(kLongestWait));
}

void Monkey::playOn() {
    const auto* scene = runningLayer<PlayScene>();
    if (!scene || scene->childByTag(kTagPopup)) {
        // Without a play, or with a popup over it, a button is the way on. While a shot is under
        // way neither branch is taken and the move does nothing.
        tap(anyButton());
    } else if (!scene->getShot()->isMovingBall()) {
        tap(mood_ == Mood::Clumsy ? kScreenCentre : goodAim());
    }
}

void Monkey::putFingerDown() {
    const Finger finger = anyFinger();
    // The place is remembered so that liftFinger can end the touch where the finger last was.
    // Nothing checks whether the finger is down already, so the game also gets touches that begin
    // twice or end without a beginning.
    input().touchBegan(finger, fingerPlaces_[finger] = anyTarget());
}

void Monkey::moveFinger() {
    const Finger finger = anyFinger();
    input().touchMoved(finger, fingerPlaces_[finger] = anyPoint());
}

void Monkey::liftFinger() {
    const Finger finger = anyFinger();
    input().touchEnded(finger, fingerPlaces_[finger]);
}

void Monkey::swipe() {
    const Vec2 from = anyTarget();
    const int length = 1 + whim_.below(kLongestSwipe);
    drag(from, anyPoint(), length);
    // The swipe does not go through step, so its length is added here.
    steps += length;
}

void Monkey::replyAsHost() {
    // No "rate", which would end the prompts for the rest of the run.
    const Value answers[] = {message::kAnswerRemind, "never", 7, ValueList(), Value()};
    // Some of the answers are no text at all, but a number, a list or a default value.
    const Message reply{message::kRateReply, ValueMap{{message::kRateReplyKey, oneOf(answers)}}};
    bridge().receiveReply(reply.toEnvelope());
}

void Monkey::leaveAndReturn() {
    Engine::get().enterBackground();
    if (oneIn(2)) replyAsHost();
    // One frame runs in the background, after the host's reply if there is one.
    game->frames(1);
    Engine::get().enterForeground();
}

/// Draws the scene as a frame would, through every node that is shown, and checks that the first corner of
/// each quad is at a finite place.
void Monkey::look() {
    // The list is held in the loop's own variable because the quads are read out of it.
    for (const DrawList frame = Engine::get().draw(); const Quad& quad : frame.quads()) {
        EXPECT_TRUE(std::isfinite(quad.corners.front().lengthSquared()));
    }
}

/// A monkey would never unlock the late levels by itself.
void Monkey::startAnyLevel() {
    const Mode mode = oneOf(std::array{Mode::Puzzle, Mode::Action, Mode::Arcade});
    const int levelCount = mode == Mode::Puzzle ? kPuzzleLevelCount : kActionPuzzleLevelCount;
    // Half the time only levels 1 to 3 are in the draw, otherwise every level of the mode; arcade
    // shares the count of the action puzzle.
    const int choices = oneIn(2) ? kEasyLevels : levelCount;
    game->start(mode, 1 + whim_.below(choices));
}

/// What the game does when the server's answer arrives.
void Monkey::announceUpdate() {
    stage().replaceScene(MenuScene::sceneUpdateGame());
}

void Monkey::relaunch() {
    launch();
    // The new seed is itself drawn from whim_, so what follows a relaunch still depends on the
    // first seed.
    seed(static_cast<std::uint32_t>(whim_.next()));
}

}  // namespace zelvor
