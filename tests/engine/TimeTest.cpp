/*
 * Checks how time becomes steps, and what timers and actions do with them. The clock tests move a
 * time of their own by hand and count the steps that fall due; the others step the whole engine
 * and look at notes or at node properties. All the expected step counts rest on 60 steps a second,
 * so 0.1 seconds is 6 steps.
 */
#include "EngineTest.h"
#include "engine/core/Time.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::Each;

// The frame clock

class FrameClockTest : public testing::Test {
protected:
    using Seconds = std::chrono::duration<double>;

    FrameClockTest() { clock.setInterval(Seconds(1.0 / kStepsPerSecond)); }

    // Moves the test's time on and takes the steps due by then, so each call starts where the last
    // one ended. Rounding to the clock's own ticks keeps the error of a frame below one tick.
    int stepsAfter(Seconds time) {
        now += std::chrono::round<FrameClock::Clock::duration>(time);
        return clock.takeDueSteps(now);
    }

    FrameClock clock;
    FrameClock::Clock::time_point now{1h};
};

TEST_F(FrameClockTest, AMinuteIsTheSameNumberOfStepsOnAnyDisplay) {
    for (const int framesPerSecond : {30, 60, 144, 5000}) {
        // Sets the clock going at the current time; what it returns is not counted. A minute is
        // then 3600 steps, two for each frame at 30 Hz and none for most frames at 5000 Hz.
        stepsAfter(0s);
        int steps = 0;
        for (int frame = 0; frame < 60 * framesPerSecond; ++frame)
            steps += stepsAfter(1.0s / framesPerSecond);
        EXPECT_NEAR(steps, 60 * kStepsPerSecond, 1) << framesPerSecond << " Hz";
    }
}

// Sleeping a tick too short would give 0 steps and another turn of the loop, and too long could
// give 2, so each must be exactly 1.
TEST_F(FrameClockTest, AnUnsynchronisedLoopSleepsUntilExactlyOneStepIsDue) {
    const auto start = now;
    std::vector<int> steps;
    while (now - start < 10s) steps.push_back(stepsAfter(clock.timeToNextStep(now)));
    EXPECT_THAT(steps, Each(1));
    EXPECT_NEAR(static_cast<double>(steps.size()), 10 * kStepsPerSecond, 1);
}

TEST_F(FrameClockTest, AStallIsCaughtUpByAFewStepsAndARestartNotAtAll) {
    stepsAfter(0s);
    // Five seconds are worth 300 steps, but only kMaxCatchUp are given. The rest is dropped, not
    // owed, as the 0 steps a millisecond later show.
    EXPECT_EQ(stepsAfter(5s), FrameClock::kMaxCatchUp);
    EXPECT_EQ(stepsAfter(1ms), 0);
    clock.restart();
    EXPECT_EQ(stepsAfter(5s), 1);
}

// Timers

using TimerTest = EngineTest;

TEST_F(TimerTest, RoundingNeverCostsAStep) {
    // As a float, 0.1 is slightly more than a tenth, so plain rounding up would make 7 steps of
    // its 6. 0.11 seconds is 6.6 steps and does need 7.
    const std::pair<float, int> kCases[] = {{0, 1}, {0.1f, 6}, {0.11f, 7}, {0.55f, 33}, {8.5f, 510}};
    for (const auto& [seconds, steps] : kCases) {
        SCOPED_TRACE(seconds);
        scene->scheduleOnce(seconds, note("timer"));
        // Each half of 0.11 seconds is 3.3 steps. Rounded up one by one they would take 8, so a
        // sequence must carry the remainder from one delay to the next.
        scene->run(sequence(delay(seconds / 2), delay(seconds / 2), call(note("action"))));
        EXPECT_THAT(notesAfter(steps - 1), IsEmpty());
        EXPECT_THAT(notesAfter(1), ElementsAre("action", "timer"));
    }
}

TEST_F(TimerTest, ThoseDueTogetherFireInTheOrderTheyWereSet) {
    Node* older = add();
    // Ticks at steps 6, 12 and 18, and "end" is due at 18 too. The tick comes first because it was
    // set first, although its node is the younger.
    add()->scheduleRepeating(0.1f, 3, note("tick"));
    older->scheduleOnce(0.3f, note("end"));
    older->scheduleRepeating(0.1f, 0, note("never"));
    EXPECT_THAT(notesAfter(17), ElementsAre("tick", "tick"));
    EXPECT_THAT(notesAfter(1), ElementsAre("tick", "end"));
    EXPECT_THAT(notesAfter(60), IsEmpty());
}

TEST_F(TimerTest, PauseHaltsANodeButNotItsChildren) {
    Node* parent = add();
    parent->scheduleOnce(0.1f, note("parent"));
    parent->run(moveBy(0.1f, {60, 0}));
    parent->addChild(make<Node>())->scheduleOnce(0.1f, note("child"));
    frames(2);

    // Two of six steps are done, so the move stands at 20 of 60. After resuming, four steps are
    // left: three silent ones and the one that fires.
    parent->pause();
    EXPECT_THAT(notesAfter(60), ElementsAre("child"));
    EXPECT_THAT(parent->position(), IsAt(20, 0));
    parent->resume();
    EXPECT_THAT(notesAfter(3), IsEmpty());
    EXPECT_THAT(notesAfter(1), ElementsAre("parent"));
}

TEST_F(TimerTest, NothingCountsOffStageOrInTheBackground) {
    // Held here because a node without a parent or holder would be gone after the first step.
    const RefPtr node(make<Node>());
    node->scheduleOnce(0.1f, note("due"));
    frames(60);
    scene->addChild(node.get());

    Engine::get().enterBackground();
    frames(60);
    Engine::get().enterForeground();
    EXPECT_THAT(notesAfter(5), IsEmpty());
    EXPECT_THAT(notesAfter(1), ElementsAre("due"));
}

// Actions

using ActionTest = EngineTest;

TEST_F(ActionTest, EachMoveTakesItsOwnWayToTheSameEnd) {
    constexpr Vec2 kStart{100, 100};
    constexpr Vec2 kEnd{200, 100};
    const Action straight = moveTo(1, kEnd);
    const struct {
        const char* name;
        Action action;
        // After 15 of 60 steps. The jump, for example, rises to 40 * 4 * 0.25 * 0.75 = 30, and the
        // elastic ease is already past the end at 217.678.
        Vec2 afterAQuarter;
    } kCases[] = {
        {"to", straight, {125, 100}},
        {"by", moveBy(1, kEnd - kStart), {125, 100}},
        {"jump", jumpTo(1, kEnd, 40), {125, 130}},
        {"bezier", bezierBy(1, {{0, 64}, {64, 0}, kEnd - kStart}), {110.5625f, 127}},
        {"sine", easeSineInOut(straight), {114.645f, 100}},
        {"quintic", easeQuinticOut(straight), {176.27f, 100}},
        {"elastic", easeElasticOut(straight, 0.5f), {217.678f, 100}},
        {"bounce", easeBounceOut(straight), {147.266f, 100}},
    };
    for (const auto& [name, action, afterAQuarter] : kCases) {
        SCOPED_TRACE(name);
        Node* node = add();
        node->setPosition(kStart);
        node->run(action);
        frames(15);
        EXPECT_THAT(node->position(), IsAt(afterAQuarter.x, afterAQuarter.y));
        frames(45);
        // Compared exactly: the last step must land on the end itself, with no rounding error left
        // from the curve.
        EXPECT_EQ(node->position(), kEnd);
    }
}

TEST_F(ActionTest, MovesAddUpEvenWhenOneActionIsRunAgainWhileItRuns) {
    const Action down = sequence(easeSineInOut(moveBy(0.5f, {0, -40})), call(note("down")));
    Node* node = add();
    node->run(down);
    frames(10);
    // The same action now runs twice, ending at steps 30 and 40, so its progress must belong to
    // each run and not to the action. Moves add their share to the position: twice -40 gives -80.
    node->run(down);
    node->run(moveBy(0.2f, {30, 0}));
    EXPECT_THAT(notesAfter(20), ElementsAre("down"));
    EXPECT_THAT(notesAfter(10), ElementsAre("down"));
    EXPECT_THAT(node->position(), IsAt(30, -80));
}

TEST_F(ActionTest, EachStretchOfASequenceStartsFromWhatTheLastOneLeft) {
    Node* node = add();
    node->run(sequence(scaleTo(0.1f, 3), scaleTo(0.1f, 2), fadeOut(0.1f)));
    // Step 9 is halfway through the second scaling, from 3 to 2, so 2.5. Had it taken its start
    // when the sequence began, it would not start from 3.
    frames(9);
    EXPECT_THAT(node->scale(), IsAt(2.5, 2.5));
    frames(6);
    EXPECT_NEAR(node->colour().alpha, kOpaque / 2.0, 1);
    frames(3);
    EXPECT_EQ(node->colour().alpha, 0);
}

TEST_F(ActionTest, AnEndlessTurnKeepsItsPace) {
    Node* node = add();
    node->run(repeatForever(rotateBy(2, 360)));
    // A hundred full turns and then half a second, a quarter of a turn. The angle must stay near
    // 90, neither drifting nor growing with the turns.
    frames(100 * 2 * kStepsPerSecond + 30);
    EXPECT_NEAR(node->rotation(), 90, 0.01);
}

TEST_F(ActionTest, AnAnimationShowsItsFramesInTurnAndStaysOnTheLast) {
    auto* sprite = add<Sprite>();
    sprite->run(animate(frameCache().numberedFrames("frame_", 1, kSheetFrames), 0.11f));
    // A frame lasts 6.6 steps. Looking at steps 6, 12 and 18 finds the first, second and third;
    // the looks at 24 and 30 come after the end.
    for (const char* frame : {"frame_1.png", "frame_2.png", "frame_3.png", "frame_3.png", "frame_3.png"}) {
        frames(6);
        EXPECT_EQ(sprite->frame()->name, frame);
    }
}

// Re-entrancy

TEST_F(ActionTest, ACallbackMayEndItsOwnNodesWorkInAnyWay) {
    // Replacing the scene has to stay last, because the other cases need `scene` to be the one
    // that runs.
    const std::pair<const char*, void (*)(Node*)> kCases[] = {
        {"stop", [](Node* node) { node->stopEverything(); }},
        {"pause", [](Node* node) { node->pause(); }},
        {"remove itself", [](Node* node) { node->removeFromParent(); }},
        {"remove its parent", [](Node* node) { node->parent()->removeFromParent(); }},
        {"replace the scene", [](Node*) { stage().replaceScene(make<Scene>()); }},
    };
    for (const auto& [name, end] : kCases) {
        SCOPED_TRACE(name);
        Node* node = add()->addChild(make<Node>());
        const Action ending = call([this, node, end = end] {
            end(node);
            node->setPosition({1, 1});  // it is still there
            note("ended")();
        });
        node->run(sequence(ending, call(note("the rest"))));
        // Due in the same step as the ending callback, as is the timer below, so both must be
        // dropped in the middle of that step.
        node->run(call(note("another action")));
        node->scheduleOnce(0, note("a timer"));
        EXPECT_THAT(notesAfter(10), ElementsAre("ended"));
    }
}

TEST_F(ActionTest, WhatACallbackStartsWaitsForTheNextStep) {
    constexpr int kEnoughToMoveTheList = 1000;
    scene->run(call([this] {
        scene->stopAllActions();
        // Grows the list of actions while it is being walked, enough to make a vector move its
        // elements, and after the running action has itself been stopped. Anything that kept a
        // reference into the list would break here.
        for (int count = 0; count < kEnoughToMoveTheList; ++count) scene->run(delay(1));
        scene->scheduleOnce(0, note("started"));
    }));
    EXPECT_THAT(notesAfter(1), IsEmpty());
    EXPECT_THAT(notesAfter(1), ElementsAre("started"));
}

}  // namespace
}  // namespace engine
