/*
 * Gives a ball of the action-puzzle field the look of its kind and plays its way out of the field.
 * setTypeItemBall takes the picture and the death animation from one table, and the leaving
 * methods play that animation later. Both ways to die start with prepareToLeave, then choose by
 * kind between popping, blasting, flying to the bird icon and falling. endFall picks the finish
 * for the kinds that fall.
 */
#include "actionpuzzle/ItemActionPuzzle.h"

#include "engine/scene/FrameCache.h"

namespace zelvor {
namespace {

constexpr float kItemScale = 0.519375f;
constexpr float kEaterScale = 0.569375f;
/// Explosions show above everything, even a popup's veil.
constexpr int kZBlast = 53;
// The width is more than twice that of the design space, 480, so a blast centred near one edge
// still reaches the other.
constexpr Size kRowBlastSize{1000, 90};
// Makes the flight time grow with the distance: a bird freed at (240, 400) is about 425 points
// from the icon and flies for 0.85 seconds.
constexpr float kBirdSecondsPerPoint = 0.002f;
constexpr Vec2 kOffScreen{1000, 1000};

struct Look {
    const char* frame = nullptr;
    /// The picture comes a moment late, so that a shot turned into this kind is first seen to land.
    bool appearsLate = false;
    const char* animationPrefix = nullptr;
    int lastFrame = 0;
    float frameSeconds = 0;
};

// Indexed by the kind's number, so the rows must keep the order of ccTypeItemBall. The first row
// is empty because a plain ball has no picture of its own here.
constexpr Look kLooks[kItemKindCount] = {
    {},
    {"ball_bird.png", false, "chick_anim_", 15, 0.025f},
    {"ball_bubble.png", false, "blank_", 16, 0.025f},
    {"ball_wood.png"},
    {"ball_eater.png"},
    {"ball_bomber.png", false, "Bomber_Anim_", 38, 0.02f},
    {"ball_destroyRow.png", false, "DestroyRow_Anime_", 14, 0.025f},
    {"ball_createSameBall.png", true},
    {"ball_eater_same_ball.png"},
    {"ball_star_destroy_ball.png", false, "star_anim_", 28, 0.016f},
    {"ball_same_ball_shooter.png", true},
};

}  // namespace

void ItemActionPuzzle::initEntity() {
    BaseBall::initEntity();
    setScale(kItemScale);
    contactRadiusSq = kContactRadius * kContactRadius;
}

// Undoes what an earlier use of the ball may have left: a blast's raised z and stretched scale,
// and the meals, which would make a reused eater die too early.
void ItemActionPuzzle::ResetItemTargetBall() {
    resetTypeItemBall();
    setGlobalZ(kZFieldBall);
    setScale(kItemScale);
    countEaten = 0;
    setVisible(true);
}

void ItemActionPuzzle::setTypeItemBall(ccTypeItemBall kind) {
    pulse.stop();  // or a converted eater would get its size and its face back
    typeItemBall = kind;
    setOpacity(kOpaque);
    setScale(kind == kTypeItemBallEater ? kEaterScale : kItemScale);

    const Look& look = kLooks[kind];
    if (look.appearsLate) {
        // The name is kept in a member because setFrameDelayTime reads it when the task runs.
        // Until then the ball shows its former picture.
        delayedFrameName = look.frame;
        scheduleOnce(kPictureDelay, [this] { setFrameDelayTime(); });
    } else if (look.frame) {
        setFrame(look.frame);
    }
    // The special kinds without a prefix never play dieAnimation on their way out, so it is left
    // as it was. A plain ball does play it after a fall, and does not get it here.
    if (look.animationPrefix) {
        dieAnimation =
            animate(frameCache().numberedFrames(look.animationPrefix, 0, look.lastFrame), look.frameSeconds);
    }
}

void ItemActionPuzzle::glideTo(Vec2 target, float seconds) {
    // Stops the earlier glide alone, by its handle, so that an eater's pulse goes on while the
    // field moves.
    glide.stop();
    glide = run(moveTo(seconds, target));
}

// Leaving the field

void ItemActionPuzzle::HandleBallDie() {
    handleBallDieWithType();
}

void ItemActionPuzzle::HandleBallDieFollow() {
    handleBallDieFollowWithType();
}

/// Returns the ball's toss, which is drawn whether or not its kind will need one.
Action ItemActionPuzzle::prepareToLeave() {
    setIsDie(true);
    // Has to come before the departure's own actions are started, or it would end them too.
    stopEverything();
    return drawToss({.arc = 600, .pace = 600});
}

void ItemActionPuzzle::handleBallDieWithType() {
    const Action toss = prepareToLeave();
    // The size at this moment, to which some kinds add: a bubble at 0.519375 swells to 0.619375
    // before it bursts.
    const float rest = scale().x;
    switch (typeItemBall) {
        case kTypeItemBallNormal:
            leaveWith(pop());
            break;
        case kTypeItemBallBird:
            flyToBirdIcon();
            break;
        case kTypeItemBallBubble:
            leaveWith(sequence(scaleTo(0.1f, rest + 0.1f), dieAnimation));
            break;
        case kTypeItemBallEater:
            setScale(rest - 0.1f);
            setFrame("ball_eater_shooter.png");
            // Calls prepareToLeave a second time, so an eater draws two tosses and falls with the
            // second.
            handleBallDieFollowWithType();
            break;
        case kTypeItemBallBomber:
            setGlobalZ(kZBlast);
            leaveWith(sequence(scaleTo(0.02f, rest + 0.5f), dieAnimation));
            break;
        case kTypeItemBallDestroyRow:
            blastRow();
            break;
        case kTypeItemBallStarDestroyBall:
            leaveWith(sequence(scaleTo(0.2f, 2.6f), scaleTo(0.05f, 2.5f), dieAnimation));
            break;
        case kTypeItemBallWood:
        case kTypeItemBallCreateSameBall:
        case kTypeItemBallEaterSameBall:
        case kTypeItemBallSameBallShooter:
            fallWith(sequence(delay(kHangSeconds), toss));
            break;
    }
}

// Whatever the kind, nothing pops at once here: a bird flies off, and the rest fall. The eater
// skips the short hang before the toss.
void ItemActionPuzzle::handleBallDieFollowWithType() {
    const Action toss = prepareToLeave();
    if (typeItemBall == kTypeItemBallBird) {
        flyToBirdIcon();
    } else if (typeItemBall == kTypeItemBallEater) {
        fallWith(toss);
    } else {
        fallWith(sequence(delay(kHangSeconds), toss));
    }
}

void ItemActionPuzzle::endFall() {
    switch (typeItemBall) {
        case kTypeItemBallNormal:
        case kTypeItemBallBubble:
        case kTypeItemBallStarDestroyBall:
            leaveWith(dieAnimation);
            break;
        // A row destroyer shows its blast even when it ends by falling.
        case kTypeItemBallDestroyRow:
            blastRow();
            break;
        // This takes in the bomber, whose animation is played only by handleBallDieWithType.
        default:
            leaveWith(fadeOut(0.75f));
            break;
    }
}

void ItemActionPuzzle::flyToBirdIcon() {
    const float seconds = (kBirdIconPlace - position()).length() * kBirdSecondsPerPoint;
    setGlobalZ(kZStarBar);
    leaveWith(sequence(scaleTo(0.1f, kBirdIconScale), dieAnimation, jumpTo(seconds, kBirdIconPlace, -70),
                       scaleTo(0.3f, 1.1f), scaleTo(0.3f, kBirdIconScale)));
}

void ItemActionPuzzle::blastRow() {
    setGlobalZ(kZBlast);
    setFrame("DestroyRow_Anime_5.png");
    // Derived from the size of the frame set just above, so the order matters: a frame of 200 by
    // 180 would be scaled by 5 and 0.5.
    setScale({kRowBlastSize.width / contentSize().width, kRowBlastSize.height / contentSize().height});
    leaveWith(sequence(delay(0.1f), dieAnimation));
}

void ItemActionPuzzle::handleActionBallWinGame(float wait, Vec2 start) {
    setIsDie(true);
    // Keeps the ball out of sight until the wait is over and the move of no duration puts it at
    // the start.
    setPosition(kOffScreen);
    stopAllActions();
    const Action toss = drawToss({.hopRange = 50, .driftRange = 80, .arc = 2650, .pace = 600});
    fallWith(sequence(delay(wait), moveTo(0, start), toss));
}

void ItemActionPuzzle::returnToPool() {
    PoolItemActionPuzzle::getInstance()->poolObject(this);
}

// The eater

bool ItemActionPuzzle::handleCollideBallEater() {
    // The first two meals return false, the third true, and any later one false again, so a caller
    // is told of the last meal just once.
    if (++countEaten >= kLastMeal) return countEaten == kLastMeal;
    setFrame(kLooks[kTypeItemBallEater].frame);
    // A second meal within 0.3 seconds restarts the pulse, and the bold face comes only when the
    // newest pulse ends.
    pulse.stop();
    pulse = run(sequence(scaleTo(0.15f, kEaterScale + 0.2f), scaleTo(0.15f, kEaterScale),
                         call([this] { finishedActionBallEater(); })));
    return false;
}

void ItemActionPuzzle::finishedActionBallEater() {
    setFrame("ball_eater_bold.png");
}

}  // namespace zelvor
